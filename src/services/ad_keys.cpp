/*
 * Calls the factory that `RegisterDerivative` stored; the base-class fallback spares callers a
 * null pointer.
 */
#include "services/ad_keys.h"

#include "engine/core/log.h"

namespace Tavix {

std::shared_ptr<const AdKeys> AdKeys::Instantiate() {
  if (*InstantiateDerivative) return (*InstantiateDerivative)();
  Log::Error("AdKeys の派生クラスが見当たりません。");
  return std::make_shared<AdKeys>();
}

}  // namespace Tavix
