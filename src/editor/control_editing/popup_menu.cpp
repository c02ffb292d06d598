/*
 * Sends each popup menu to a shared driver slot, or to the menu's own loop while the slot is
 * empty; nested ScopedMenuDriver objects must end in reverse order to restore it.
 */
#include "editor/control_editing/popup_menu.h"

#include <QMenu>

namespace editor {

namespace {
MenuDriver& Driver()
{
    static MenuDriver driver;
    return driver;
}
}  // namespace

QAction* RunPopupMenu(QMenu& menu, QPoint globalPos)
{
    if (Driver())
        return Driver()(menu, globalPos);
    return menu.exec(globalPos);
}

ScopedMenuDriver::ScopedMenuDriver(MenuDriver driver) : previous_(std::move(Driver()))
{
    Driver() = std::move(driver);
}

ScopedMenuDriver::~ScopedMenuDriver() { Driver() = std::move(previous_); }

}  // namespace editor
