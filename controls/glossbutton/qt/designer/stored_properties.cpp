/*
 * Makes Designer save each GlossButton on a form with all its own designable properties:
 * storeEveryProperty watches the open forms and each form added later, watch hooks a form's
 * widgetManaged signal, and markStored flags the button's properties as changed in its property
 * sheet. The lambdas hold core by reference, so core must outlive every connection.
 */
#include "controls/glossbutton/qt/designer/stored_properties.h"

#include "controls/glossbutton/gloss_button.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QMetaProperty>

namespace controls::design {
namespace {

void markStored(QDesignerFormEditorInterface& core, QWidget* widget)
{
    auto* button = qobject_cast<GlossButton*>(widget);
    if (!button)
        return;
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core.extensionManager(), widget);
    if (!sheet)
        return;
    const QMetaObject& meta = GlossButton::staticMetaObject;
    // Starting at propertyOffset skips the properties that base classes declare; only those
    // GlossButton itself declares get marked.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        // No picture is what a button without a stored one has anyway. Enabled and Font are edited as the
        // widget's own enabled and font, stored when they are changed.
        if (!property.isDesignable() || (name == QLatin1String("Picture") && button->Picture().isNull()))
            continue;
        const int index = sheet->indexOf(name);
        // A name the property sheet does not list gives -1 and is left alone.
        if (index >= 0)
            sheet->setChanged(index, true);
    }
}

void watch(QDesignerFormEditorInterface& core, QDesignerFormWindowInterface* form)
{
    QObject::connect(form, &QDesignerFormWindowInterface::widgetManaged, form,
                     [&core](QWidget* widget) { markStored(core, widget); });
}

} // namespace

void storeEveryProperty(QDesignerFormEditorInterface& core, QObject& context)
{
    QDesignerFormWindowManagerInterface* manager = core.formWindowManager();
    if (!manager)
        return;
    for (int i = 0; i < manager->formWindowCount(); ++i)
        watch(core, manager->formWindow(i));
    // Destroying context ends this connection, so no forms added after that are watched. Each
    // form's own watch uses the form as its context, so that watch ends only with the form.
    QObject::connect(manager, &QDesignerFormWindowManagerInterface::formWindowAdded, &context,
                     [&core](QDesignerFormWindowInterface* form) { watch(core, form); });
}

} // namespace controls::design
