/*
 * Sends a dialog through the installed driver or, without one, its own modal loop; scoped drivers
 * nest by swapping one shared slot.
 */
#include "editor/parts/modal.h"

#include <QDialog>

namespace editor {

namespace {
ModalDriver& Driver()
{
    static ModalDriver driver;
    return driver;
}
}  // namespace

int RunModal(QDialog& dialog)
{
    if (Driver())
        return Driver()(dialog);
    return dialog.exec();
}

ScopedModalDriver::ScopedModalDriver(ModalDriver driver) : previous_(std::move(Driver()))
{
    Driver() = std::move(driver);
}

ScopedModalDriver::~ScopedModalDriver() { Driver() = std::move(previous_); }

}  // namespace editor
