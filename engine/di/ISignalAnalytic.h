#pragma once

namespace Engine::Di {

// Empty marker on the signal types that analytics turns into events. The bus reports it for every
// declaration (SignalTypeInfo::isAnalytic) so that analytics can find its signals by walking the
// declarations instead of keeping a list of its own.
struct ISignalAnalytic {};

}  // namespace Engine::Di
