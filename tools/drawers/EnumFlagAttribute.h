#pragma once

namespace Utils::Enums::Flags {

// A property-drawer mark for an enumeration field drawn as a set of flags. No field carries it.
struct EnumFlagAttribute {};

}  // namespace Utils::Enums::Flags
