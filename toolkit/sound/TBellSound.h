#pragma once
// One way of sounding the alert: plays it once and returns when it has
// ended (or could not be played).
namespace toolkit {

class TBellSound {
public:
    virtual ~TBellSound() = default;
    virtual void playToEnd() = 0;
};

} // namespace toolkit
