#pragma once
// The freedesktop sound theme's window-system bell, played through
// libcanberra (PulseAudio or PipeWire). Without libcanberra in the build,
// or with no sound server, there is none.
#include "toolkit/sound/TBellSound.h"

#include <memory>
#include <string>

namespace toolkit {

class TCanberraBell : public TBellSound {
public:
    // None when no sound can be played.
    static std::unique_ptr<TBellSound> open(const std::string& applicationName);
};

} // namespace toolkit
