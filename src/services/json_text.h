#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Tavix {

/// One line of JSON with the keys in the order given. Bytes that are not UTF-8 are replaced.
std::string JsonText(const nlohmann::ordered_json& value);

}  // namespace Tavix
