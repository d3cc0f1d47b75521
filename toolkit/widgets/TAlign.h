#pragma once
// Placement of child widgets the way the window's layout describes it:
// a child is aligned to the top, bottom, left or right edge of its parent
// (taking its height or width as given), or fills what remains (client), or
// keeps a fixed position. Children are placed in the order top, bottom,
// left, right, client, each group in creation order, inside the parent's
// contents rect. Hidden children take no room.
#include <QWidget>

namespace toolkit {

enum class TAlign : uint8_t { None, Top, Bottom, Left, Right, Client };

// Marks `child` with an alignment and places its parent's children at once,
// so the child's size is right when this returns.
void setAlign(QWidget* child, TAlign align);
TAlign alignOf(const QWidget* child);
// Places the aligned children of `parent` now. Also runs by itself whenever
// the parent is resized or a child is shown or hidden.
void realign(QWidget* parent);

} // namespace toolkit
