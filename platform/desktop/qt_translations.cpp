#include "platform/desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {
namespace {

// The widgets' texts, and the browser panes' context menus.
const char* const kCatalogues[] = {"qtbase", "qtwebengine"};

} // namespace

QStringList installQtTranslations(const QLocale& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList loaded;
    for (const char* catalogue : kCatalogues) {
        // Named after catalogue and language, so that a second call finds what the first installed.
        const QString name = QStringLiteral("qt-translation-%1-%2").arg(QLatin1String(catalogue), language.name());
        if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
            loaded << QLatin1String(catalogue);
            continue;
        }
        auto* translator = new QTranslator(application);
        translator->setObjectName(name);
        if (!translator->load(language, QLatin1String(catalogue), QStringLiteral("_"), folder)) {
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        loaded << QLatin1String(catalogue);
    }
    return loaded;
}

} // namespace platform
