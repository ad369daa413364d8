#pragma once
// Qt Designer saves only the properties it saw changed. A form stores a button whole instead, as the
// button's own property bag does: what a new button got at design time (its name as caption, its stock
// colours, black highlight colours, its font) differs from what a button made at run time starts with.
class QDesignerFormEditorInterface;
class QObject;

namespace controls::design {

// From now on every GlossButton managed by a form of this designer is saved with all its properties
// (its picture only when it has one); its enabled and font are stored when they are changed.
// context ends the watch.
void storeEveryProperty(QDesignerFormEditorInterface& core, QObject& context);

} // namespace controls::design
