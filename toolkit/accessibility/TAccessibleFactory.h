#pragma once
// Gives Qt the accessible interfaces of the toolkit's controls: the form as
// a named frame, the record box, the panels, the radio group and its
// choices, the check list and its items, the buttons, and the labels inside
// our panels. It knows the controls and they know nothing of it: the
// program installs it where it starts, before the first control is made, so
// it is in place
// before Qt is first asked about any of them.
namespace toolkit {

class TAccessibleFactory {
public:
    TAccessibleFactory() = delete;

    // Once per run; later calls do nothing.
    static void install();
};

} // namespace toolkit
