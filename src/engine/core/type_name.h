#pragma once

#include <string>
#include <typeinfo>

/// A type's name as it is written in the source, for messages.
std::string TypeName(const std::type_info& type);
