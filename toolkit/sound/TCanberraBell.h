#pragma once
// The freedesktop sound theme's window-system bell, played through
// libcanberra (PulseAudio or PipeWire), opened when the bell is. Without
// libcanberra's headers in the build, without the library on the machine,
// or with no sound server, there is none.
#include "toolkit/sound/TBellSound.h"

#include <memory>
#include <string>

namespace toolkit {

class TCanberraBell : public TBellSound {
public:
    // The library of Debian's libcanberra0.
    static constexpr const char* kLibrary = "libcanberra.so.0";

    // None when no sound can be played.
    static std::unique_ptr<TBellSound> open(const std::string& applicationName, const char* libraryName = kLibrary);
};

} // namespace toolkit
