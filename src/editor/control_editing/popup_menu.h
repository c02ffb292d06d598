#pragma once
// Runs the editor's popup menus. Tests install a driver that picks an action (or none)
// instead of waiting in the menu's own loop.

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

namespace editor {

using MenuDriver = std::function<QAction*(QMenu& menu, QPoint globalPos)>;

// The action chosen from `menu` shown at `globalPos`, or null; the driver answers while one
// is installed.
QAction* RunPopupMenu(QMenu& menu, QPoint globalPos);

// Installs `driver` for its lifetime and puts back the one before.
class ScopedMenuDriver {
public:
    explicit ScopedMenuDriver(MenuDriver driver);
    ~ScopedMenuDriver();
    ScopedMenuDriver(const ScopedMenuDriver&) = delete;
    ScopedMenuDriver& operator=(const ScopedMenuDriver&) = delete;

private:
    MenuDriver previous_;
};

}  // namespace editor
