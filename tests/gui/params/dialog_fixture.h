// What the dialog tests share: a new project in a temporary data directory
// made current, the status panel and help contexts recorded, and message
// boxes answered as they appear.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "base/recording_reporter.h"
#include "project/project_files.h"
#include "support/temp_dir.h"

namespace testing_gui {

class DialogFixture {
public:
    qinglan::testing::TempDataDir data;
    qinglan::testing::TempDir work;
    QString status;
    int help = -1;
    QStringList messages;  // texts of the message boxes answered so far

    DialogFixture() {
        auto& app = gui::AppContext::instance();
        app.project = {};
        app.project.dataDir = data.path();
        qinglan::RecordingReporter quiet;
        qinglan::newProject(app.project, work / "office.QTZ", quiet);
        app.onStatus = [this](const QString& text) { status = text; };
        app.onHelp = [this](int context) { help = context; };
    }
    const qinglan::ProjectPaths& paths() const { return gui::AppContext::instance().project.paths; }

    template <class T = QDialog>
    static T* form(const char* name) {
        return qobject_cast<T*>(gui::formInstance(QString::fromLatin1(name)));
    }
    template <class T>
    static T* child(QWidget* form, const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }

    // Answers every message box shown while `action` runs with the button
    // captioned `answer` and keeps its text.
    void answering(const QString& answer, const std::function<void()>& action) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            messages << box->text();
            for (auto* b : box->buttons())
                if (b->text() == answer) b->click();
        });
        timer.start();
        action();
    }
    void acknowledging(const std::function<void()>& action) { answering(QStringLiteral("确定"), action); }

    // The user leaving a box for the next control.
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
};

}  // namespace testing_gui
