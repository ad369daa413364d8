// The button in Qt Designer's own form editor, as a person edits a form: the properties it offers, and the
// form it saves, which the designer form test compiles with uic.
#include "glossbutton/gloss_button.h"
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <gtest/gtest.h>

namespace {

// One form editor for the whole program, with the designer plugins of this build alone.
QDesignerFormEditorInterface& designer()
{
    static QDesignerFormEditorInterface* const core = [] {
        QCoreApplication::setLibraryPaths({QStringLiteral(GLOSSBUTTON_PLUGIN_ROOT)});
        QDesignerComponents::initializeResources();
        QDesignerFormEditorInterface* made = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(made);
        new QDesignerIntegration(made, made);
        return made;
    }();
    return *core;
}

// The contents of a form as Designer saves them, with the button inside as the widget box places it.
class DesignerEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = designer().formWindowManager()->createFormWindow(nullptr);
        designer().formWindowManager()->addFormWindow(form);
        ASSERT_TRUE(form->setContents(QStringLiteral(R"(<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form">
 <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>100</height></rect></property>
 <widget class="controls::GlossButton" name="glossButton">
  <property name="geometry"><rect><x>10</x><y>10</y><width>121</width><height>41</height></rect></property>
 </widget>
</widget></ui>)")));
        button = form->mainContainer()->findChild<controls::GlossButton*>(QStringLiteral("glossButton"));
        ASSERT_NE(button, nullptr);
        sheet = qt_extension<QDesignerPropertySheetExtension*>(designer().extensionManager(), button);
        ASSERT_NE(sheet, nullptr);
    }
    void TearDown() override { delete form; }

    // What the property editor does when a value is chosen.
    void choose(const char* name, const QVariant& value)
    {
        const int index = sheet->indexOf(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        button->setProperty(name, value);
        sheet->setChanged(index, true);
    }
    // The button's saved property element, as text without the spaces between its tags.
    QString saved(const QString& name) const { return propertyElement(form->contents(), name); }

    static QString propertyElement(const QString& ui, const QString& name)
    {
        const QString button = ui.mid(ui.indexOf(QStringLiteral("class=\"controls::GlossButton\"")));
        const QRegularExpression element(QStringLiteral("<property name=\"%1\"[^>]*>.*?</property>").arg(name),
                                         QRegularExpression::DotMatchesEverythingOption);
        return element.match(button).captured(0).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    }

    QDesignerFormWindowInterface* form = nullptr;
    controls::GlossButton* button = nullptr;
    QDesignerPropertySheetExtension* sheet = nullptr;
};

TEST_F(DesignerEditor, OffersTheEnumerationsAsListsAndSavesThemAsTheCompiledFormHasThem)
{
    QFile compiled(QStringLiteral(EVERY_PROPERTY_UI));
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly));
    const QString compiledUi = QString::fromUtf8(compiled.readAll());
    struct Case {
        const char* property;
        int value;
    };
    // The values the compiled form holds.
    for (const Case& c : {Case{"Style", controls::StyleRoundedThird}, Case{"ColorScheme", controls::SchemeNavy},
                          Case{"PictureAlignment", controls::PictureLeft}}) {
        const int index = sheet->indexOf(QString::fromLatin1(c.property));
        ASSERT_GE(index, 0) << c.property;
        // The property editor shows Designer's enumeration values as a list of names.
        EXPECT_STREQ(sheet->property(index).typeName(), "qdesigner_internal::PropertySheetEnumValue") << c.property;
        const QMetaProperty meta = button->metaObject()->property(button->metaObject()->indexOfProperty(c.property));
        choose(c.property, QVariant(meta.metaType(), &c.value));
        EXPECT_EQ(button->property(c.property).toInt(), c.value) << c.property;
        const QString written = saved(QString::fromLatin1(c.property));
        EXPECT_TRUE(written.contains(QStringLiteral("><enum>controls::GlossButton::"))) << c.property << ": " << qPrintable(written);
        EXPECT_EQ(written, propertyElement(compiledUi, QString::fromLatin1(c.property))) << c.property;
    }
}

TEST_F(DesignerEditor, OffersOneEnabledWhichDisablesTheButton)
{
    QStringList enabled;
    for (int i = 0; i < sheet->count(); ++i) {
        if (sheet->isVisible(i) && sheet->propertyName(i).compare(QLatin1String("enabled"), Qt::CaseInsensitive) == 0)
            enabled << sheet->propertyName(i);
    }
    EXPECT_EQ(enabled, QStringList{QStringLiteral("enabled")});

    const QImage before = button->grab().toImage();
    choose("enabled", false);
    // The form shows the disabled button at once: the capsule's disabled face is its fixed grey-green.
    const QImage after = button->grab().toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(saved(QStringLiteral("enabled")), QStringLiteral("<property name=\"enabled\"><bool>false</bool></property>"));
}

TEST_F(DesignerEditor, FollowsTheFormsFontUnlessOneIsChosen)
{
    const QString untouched = form->contents();
    EXPECT_FALSE(untouched.contains(QStringLiteral("<font>"))) << qPrintable(untouched);
    EXPECT_FALSE(untouched.contains(QStringLiteral("Tahoma"))) << qPrintable(untouched);
    QWidget& formWidget = *form->mainContainer();
    EXPECT_EQ(button->Font(), formWidget.font());

    // The form's font changes, and the button's with it, without anything stored for the button.
    QFont larger = formWidget.font();
    larger.setPointSize(larger.pointSize() + 5);
    formWidget.setFont(larger);
    EXPECT_EQ(button->Font().pointSize(), larger.pointSize());
    EXPECT_TRUE(saved(QStringLiteral("font")).isEmpty()) << qPrintable(saved(QStringLiteral("font")));

    // A size chosen for the button alone is all that is stored: no family.
    QFont chosen;
    chosen.setPointSize(20);
    choose("font", chosen);
    EXPECT_EQ(button->Font().pointSize(), 20);
    EXPECT_EQ(button->Font().family(), larger.family());
    const QString font = saved(QStringLiteral("font"));
    EXPECT_TRUE(font.contains(QStringLiteral("<pointsize>20</pointsize>"))) << qPrintable(font);
    EXPECT_FALSE(font.contains(QStringLiteral("<family>"))) << qPrintable(font);
}

} // namespace
