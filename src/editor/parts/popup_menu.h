#pragma once
// Runs the editor's own modal dialogs (tab order, ...). Tests install a driver that works
// the dialog and returns its result instead of waiting in a modal loop.

#include <functional>

class QDialog;

namespace editor {

using ModalDriver = std::function<int(QDialog&)>;

// exec() unless a driver is installed; then the driver's answer (QDialog::Accepted / Rejected).
int RunModal(QDialog& dialog);

// Installs `driver` for its lifetime and puts back the one before.
class ScopedModalDriver {
public:
    explicit ScopedModalDriver(ModalDriver driver);
    ~ScopedModalDriver();
    ScopedModalDriver(const ScopedModalDriver&) = delete;
    ScopedModalDriver& operator=(const ScopedModalDriver&) = delete;

private:
    ModalDriver previous_;
};

}  // namespace editor
