#pragma once
// The one way from a vessel model back to its view: the view's display name for reaction notes.

#include <string>

class iDeviceView {
public:
    virtual ~iDeviceView() = default;
    /// Display name of the vessel view ("Beaker 2"); it names the vessel in reaction notes.
    virtual std::string iUID() const = 0;
};
