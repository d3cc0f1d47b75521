/*
 * Hands the toolkit the board's lookup of accessible interfaces, so one factory covers everything.
 */
#include "app/AccessibleFactory.h"

#include "render/TBoardAccessible.h"
#include "toolkit/accessibility/TAccessibleFactory.h"

namespace app {

void installAccessibleFactory()
{
    toolkit::TAccessibleFactory::install(render::TBoardAccessible::interfaceFor);
}

} // namespace app
