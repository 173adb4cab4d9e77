#pragma once

namespace Analytics {

// Marker of objects handed to the event handlers at start-up; nothing implements it yet.
class IAnalyticable {
public:
    virtual ~IAnalyticable() = default;
};

}  // namespace Analytics
