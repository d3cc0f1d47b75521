#pragma once
// The interfaces of the parts a widget paints (list items, holes of the
// board), made when a screen reader first asks for one and registered with
// Qt, which hands out their ids; they are deleted when this goes, with the
// widget's own interface.
#include <QAccessible>

#include <map>

namespace toolkit {

class TAccessibleChildIds {
public:
    TAccessibleChildIds() = default;
    ~TAccessibleChildIds()
    {
        // One deleted meanwhile is not asked about again.
        for (const auto& [key, id] : ids_)
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }
    TAccessibleChildIds(const TAccessibleChildIds&) = delete;
    TAccessibleChildIds& operator=(const TAccessibleChildIds&) = delete;

    // The part's interface, made by make() the first time key is asked for,
    // and again once the one made before was deleted, so that the part is
    // told as a new object.
    template <typename Make>
    QAccessibleInterface* get(int key, Make make)
    {
        auto found = ids_.find(key);
        if (found != ids_.end() && !QAccessible::accessibleInterface(found->second)) {
            ids_.erase(found);
            found = ids_.end();
        }
        if (found == ids_.end())
            found = ids_.emplace(key, QAccessible::registerAccessibleInterface(make())).first;
        return QAccessible::accessibleInterface(found->second);
    }

private:
    std::map<int, QAccessible::Id> ids_;
};

} // namespace toolkit
