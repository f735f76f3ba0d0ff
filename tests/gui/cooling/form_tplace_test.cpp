/*
 * Tests the modal place picker, first on its own and then as the way GuiReporter::choose() gets
 * its answer. That call returns only when the picker closes, so a test first queues the closing
 * action with whenShown() and then asks. The picker keeps its text from one question to the next,
 * and the last test expects the place chosen in the one before, so the slots depend on their
 * order.
 */
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/cltd/place_names.h"
#include "cooling/form_tplace.h"

using gui::Form_tplace;

class FormTplaceTest : public QObject {
    Q_OBJECT

    Form_tplace* picker() { return qobject_cast<Form_tplace*>(gui::formInstance(QStringLiteral("Form_tplace"))); }

    // Runs `action` on the picker once it is shown modally.
    void whenShown(std::function<void(Form_tplace*)> action) {
        // The timer can fire only once an event loop runs, which here is the picker's own modal
        // loop. The action is captured by copy because this function has returned by then.
        QTimer::singleShot(0, this, [this, action] {
            QTRY_VERIFY(picker()->isVisible());
            action(picker());
        });
    }

    std::string askForPlace() {
        gui::GuiReporter reporter(nullptr);
        return reporter.choose(qinglan::placePickerTitle, qinglan::placeNames(), qinglan::defaultPlace);
    }

private slots:
    void listsTheFortyPlacesInOrderFromBeijing() {
        auto* form = picker();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("冷负荷计算温度修正值"));
        QCOMPARE(form->comboBox()->count(), 40);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(form->comboBox()->itemText(i), QString::fromStdString(qinglan::placeNames()[size_t(i)]));
        QCOMPARE(form->comboBox()->itemText(21), QStringLiteral("贵州"));
        QCOMPARE(form->comboBox()->currentText(), QStringLiteral("北京"));
        QVERIFY(form->comboBox()->isEditable());
        QStringList texts;
        for (auto* label : form->findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("没有该城市的冷负荷计算温度地点修正值，")));
        QVERIFY(texts.contains(QStringLiteral("请从下列城市列表中选择最近的城市：")));
    }

    void thePlaceQuestionIsAnsweredByThePicker() {
        whenShown([](Form_tplace* form) {
            // Indexes start at 0, so 8 is the ninth place, 上海.
            form->comboBox()->setCurrentIndex(8);
            form->findChild<QPushButton*>(QStringLiteral("Button_OK"))->click();
        });
        QCOMPARE(askForPlace(), std::string("上海"));
    }

    void closingWithoutChoiceGivesTheShownTextEvenTyped() {
        whenShown([](Form_tplace* form) { form->reject(); });
        QCOMPARE(askForPlace(), std::string("上海"));  // the place chosen last time is kept
        whenShown([](Form_tplace* form) {
            form->comboBox()->setCurrentText(QStringLiteral("苏州"));
            form->reject();
        });
        QCOMPARE(askForPlace(), std::string("苏州"));
        // Nothing is typed this time, so the answer shows that typed text also survives until the
        // next question.
        whenShown([](Form_tplace* form) { form->reject(); });
        QCOMPARE(askForPlace(), std::string("苏州"));
    }
};

QTEST_MAIN(FormTplaceTest)
#include "form_tplace_test.moc"
