/*
 * Dumps compactly, substituting invalid UTF-8 where the default handler would throw.
 */
#include "services/json_text.h"

#include <nlohmann/json.hpp>

namespace Tavix {

std::string JsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Tavix
