#include "editor/tab_order.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/control_editing/tab_order_dlg.h"
#include "editor/quillo_doc.h"
#include "platform/prompts.h"

namespace editor {

void RunTabOrder(CDesignCanvas& canvas, QWidget* parent)
{
    const std::vector<CControlItem*> items = canvas.Items();
    std::vector<TabOrderRow> rows;
    rows.reserve(items.size());
    for (const CControlItem* item : items)
        rows.push_back({item->KindValue(), item->IdName()});

    const std::optional<WindowState> before = canvas.CaptureState();
    CTabOrderDlg dialog(parent);
    dialog.SetRows(rows);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;

    std::vector<CControlItem*> order;
    order.reserve(items.size());
    for (const int oldIndex : dialog.NewOrder())
        order.push_back(items.at(size_t(oldIndex)));
    if (!canvas.ReplaceOrder(std::move(order)))
        return;
    // OK is an edit like every other, even one that keeps the order: the save prompt must
    // not let it go unsaved, and it is one step of the history.
    canvas.RecordEdit(QStringLiteral("Tab Order"), before, {});
    if (CQuilloDoc* doc = canvas.Document(); doc && !doc->IsModified())
        doc->SetModifiedFlag(true);
}

}  // namespace editor
