#pragma once
// Gives Qt the accessible interfaces of the toolkit's controls: the form as
// a named frame, the record box, the panels, the radio group and its
// choices, the check list and its items, the buttons, and the labels inside
// our panels. It knows the controls and they know nothing of it: the
// program installs it where it starts, before the first control is made, so
// it is in place before Qt is first asked about any of them. The program's
// own widgets above the toolkit get theirs from the maker it passes, so
// that one factory serves every widget.
#include <QAccessible>

namespace toolkit {

class TAccessibleFactory {
public:
    TAccessibleFactory() = delete;

    // Once per run; later calls do nothing. `programsOwn` is asked for
    // what the toolkit has no interface of its own for.
    static void install(QAccessible::InterfaceFactory programsOwn = nullptr);
};

} // namespace toolkit
