#include "toolkit/widgets/TAlign.h"

#include <QChildEvent>
#include <QEvent>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

constexpr const char* alignProperty = "toolkitAlign";
constexpr const char* filterName = "toolkitAlignFilter";

// One per parent, owned by it. It watches the parent (resize, a child
// removed) and each of the parent's aligned children (shown, hidden,
// resized by someone else) and re-places the parent's children.
class AlignFilter : public QObject {
public:
    explicit AlignFilter(QWidget* parent) : QObject(parent) { setObjectName(filterName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (watched == parent()) {
            if (type == QEvent::Resize || type == QEvent::ChildRemoved)
                realign(static_cast<QWidget*>(watched));
        } else if (type == QEvent::ShowToParent || type == QEvent::HideToParent
                   || type == QEvent::Resize) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget())
                realign(w->parentWidget());
        }
        return false;
    }
};

AlignFilter* filterOf(QWidget* parent)
{
    return parent->findChild<AlignFilter*>(filterName, Qt::FindDirectChildrenOnly);
}

AlignFilter* ensureFilter(QWidget* parent)
{
    if (auto* f = filterOf(parent))
        return f;
    auto* f = new AlignFilter(parent); // owned by parent
    parent->installEventFilter(f);
    return f;
}

// Parents being placed right now: placing a child resizes it, which comes
// back here through the filter and must not start over.
std::vector<const QWidget*>& busyParents()
{
    static std::vector<const QWidget*> busy;
    return busy;
}

} // namespace

TAlign alignOf(const QWidget* child)
{
    const QVariant v = child->property(alignProperty);
    return v.isValid() ? static_cast<TAlign>(v.toInt()) : TAlign::None;
}

void setAlign(QWidget* child, TAlign align)
{
    child->setProperty(alignProperty, static_cast<int>(align));
    QWidget* parent = child->parentWidget();
    if (!parent)
        return;
    auto* f = ensureFilter(parent);
    child->removeEventFilter(f); // install once only
    child->installEventFilter(f);
    realign(parent);
}

void realign(QWidget* parent)
{
    auto& busy = busyParents();
    for (const QWidget* p : busy)
        if (p == parent)
            return;
    busy.push_back(parent);

    // Each child's alignment read once: a property lookup by name searches
    // the class's whole list of properties first.
    std::vector<std::pair<QWidget*, TAlign>> aligned;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !w->isHidden())
            if (const TAlign a = alignOf(w); a != TAlign::None)
                aligned.emplace_back(w, a);
    }

    QRect rest = parent->contentsRect();
    std::vector<QPointer<QWidget>> placed;
    for (TAlign group : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
        for (const auto& [w, align] : aligned) {
            if (align != group)
                continue;
            QRect r;
            switch (group) {
            case TAlign::Top:
                r = QRect(rest.left(), rest.top(), rest.width(), w->height());
                rest.setTop(rest.top() + w->height());
                break;
            case TAlign::Bottom:
                r = QRect(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
                rest.setBottom(rest.bottom() - w->height());
                break;
            case TAlign::Left:
                r = QRect(rest.left(), rest.top(), w->width(), rest.height());
                rest.setLeft(rest.left() + w->width());
                break;
            case TAlign::Right:
                r = QRect(rest.right() + 1 - w->width(), rest.top(), w->width(), rest.height());
                rest.setRight(rest.right() - w->width());
                break;
            case TAlign::Client:
                r = rest;
                break;
            case TAlign::None:
                break;
            }
            // A squeezed parent leaves nothing, never a negative size.
            r.setWidth(std::max(0, r.width()));
            r.setHeight(std::max(0, r.height()));
            w->setGeometry(r);
            placed.emplace_back(w);
        }
    }
    busy.pop_back();

    // A hidden widget gets its resize event only when shown; place the
    // grandchildren now so every size is right at once.
    for (const auto& w : placed)
        if (w && filterOf(w))
            realign(w);
}

} // namespace toolkit
