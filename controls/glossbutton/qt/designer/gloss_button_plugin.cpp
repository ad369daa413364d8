/*
 * Makes GlossButton available in Qt Designer. The plugin reports the class name, group, include
 * file and icon. It creates each new widget through createDesignTimeButton, so the button starts
 * as a design-time button captioned with its object name. domXml supplies the class, base name and
 * a default 121 by 41 geometry. initialize runs its work only once and registers the stored
 * properties with the form editor.
 */
#include "controls/glossbutton/qt/designer/gloss_button_plugin.h"

#include "controls/glossbutton/qt/design_time.h"
#include "controls/glossbutton/qt/designer/stored_properties.h"

#include <QIcon>

namespace controls::design {
namespace {

// The name a new button gets before the designer makes it unique (glossButton_2, ...).
const QString kBaseName = QStringLiteral("glossButton");

} // namespace

GlossButtonPlugin::GlossButtonPlugin(QObject* parent) : QObject(parent) {}

QString GlossButtonPlugin::name() const
{
    // Must match the widget class named in domXml.
    return QStringLiteral("controls::GlossButton");
}

QString GlossButtonPlugin::group() const
{
    return QStringLiteral("Sorivan Controls");
}

QString GlossButtonPlugin::toolTip() const
{
    return QStringLiteral("Owner-drawn push button with eight face styles");
}

QString GlossButtonPlugin::whatsThis() const
{
    return QStringLiteral("GlossButton: a push button that paints its own face in one of eight styles, with colour "
                          "presets, a hover look and an access key.");
}

QString GlossButtonPlugin::includeFile() const
{
    return QStringLiteral("glossbutton/gloss_button.h");
}

QIcon GlossButtonPlugin::icon() const
{
    return QIcon(QStringLiteral(":/glossbutton/glossbutton.png"));
}

bool GlossButtonPlugin::isContainer() const
{
    return false;
}

QWidget* GlossButtonPlugin::createWidget(QWidget* parent)
{
    // The designer then makes the base name unique, and the caption follows the new name.
    return createDesignTimeButton(parent, kBaseName);
}

bool GlossButtonPlugin::isInitialized() const
{
    return m_initialized;
}

void GlossButtonPlugin::initialize(QDesignerFormEditorInterface* core)
{
    // Designer may call initialize more than once; property registration happens only on the first
    // call.
    if (m_initialized)
        return;
    m_initialized = true;
    // Without a form editor the plugin still counts as initialised but registers no properties.
    if (core)
        storeEveryProperty(*core, *this);
}

QString GlossButtonPlugin::domXml() const
{
    // %1 receives kBaseName, the same name that createWidget gives the button.
    return QStringLiteral(R"(<ui language="c++" displayname="GlossButton">
 <widget class="controls::GlossButton" name="%1">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>121</width><height>41</height></rect>
  </property>
 </widget>
</ui>
)")
        .arg(kBaseName);
}

} // namespace controls::design
