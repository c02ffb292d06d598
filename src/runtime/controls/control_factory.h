#pragma once
// One creation operation per control kind, in one table, so that each kind's skin control
// replaces its placeholder by changing one entry.

#include "runtime/draw/image.h"
#include "skin/records.h"

#include <QString>

#include <span>

class QWidget;

namespace runtime {

// The window's state images, lent to a creation operation; a control keeps its own cuts.
struct StateImages {
    const draw::Image* normal = nullptr;
    const draw::Image* highlight = nullptr;
    const draw::Image* selected = nullptr;
    const draw::Image* disabled = nullptr;
};

struct CreateContext {
    QWidget* parent = nullptr;  // the skin window; it owns what is created (Qt parent)
    StateImages images;         // already reduced to the images the kind takes
    QString skinFolder;         // ends in a separator; images named by the record live here
};

// Returns the control, parented to ctx.parent (Qt widgets cannot fail to be made).
using CreateControlFn = QWidget* (*)(const skin::ControlRecord& record, const CreateContext& ctx);

// Which window images a kind takes is the kind's own (skin::KindDescriptor::windowImages).
struct ControlCreation {
    skin::ControlKind kind;
    CreateControlFn create;
    bool isPlaceholder;  // the kind has no skin control of its own yet
};

// Every kind, in ControlKind order.
std::span<const ControlCreation> CreationTable();
const ControlCreation& CreationOf(skin::ControlKind kind);

// Keeps only the images `use` (skin::WindowImage bits) names.
StateImages ImagesFor(unsigned use, const StateImages& all);

// Looks the record's kind up, hands it the images it takes, and creates the control.
QWidget* CreateSkinControl(const skin::ControlRecord& record, QWidget* parent, const StateImages& windowImages,
                           const QString& skinFolder);

}  // namespace runtime
