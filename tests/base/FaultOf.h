#pragma once
// Which of the program's faults an action raises, for tables of cases.
#include "base/Faults.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

// The fault an action raises, or void when it raises none.
inline std::type_index faultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const base::EFault& e) {
        return typeid(e);
    }
    return typeid(void);
}
