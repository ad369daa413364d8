#include "controls/glossbutton/qt/design_time.h"

#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/qt/parent_host.h"

namespace controls {

void GlossButtonPrivate::beginDesignTime(std::unique_ptr<platform::ControlHost> host)
{
    m_Host = platform::HostLink(*host);
    m_OwnedHost = std::move(host);
    // A Qt widget on the form: no design font of its own, the form's until one is chosen.
    m_QtWidget = true;
    q->QWidget::setFont(QFont());
    UserControl_InitProperties();
    m_CaptionFollowsName = true;
    QObject::connect(q, &QObject::objectNameChanged, q, [this](const QString& name) {
        if (!m_CaptionFollowsName)
            return;
        setCaption(name);
        m_CaptionFollowsName = true;
    });
}

namespace design {

GlossButton* createDesignTimeButton(QWidget* parent, const QString& name)
{
    auto host = std::make_unique<ParentHost>(nullptr, false);
    auto* button = new GlossButton(*host, parent);
    host->setControl(button);
    button->setObjectName(name);
    GlossButtonPrivate::get(*button).beginDesignTime(std::move(host));
    return button;
}

} // namespace design
} // namespace controls
