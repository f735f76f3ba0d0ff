/*
 * Checks the seven system parameter dialogs, first for what they share and then for how single
 * ones load and store. Each showing fills the widgets from the system record, OK writes them back
 * and hides the dialog, and Cancel hides it without writing. The tests therefore prepare the
 * record before show and read it from disk afterwards. The status line carries the dialog's own
 * text while it is open and the idle text once it is closed.
 */
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "store/record_file.h"

using testing_gui::DialogFixture;

class FormParametersTest : public QObject {
    Q_OBJECT

    struct Member {
        // The name finds the form in the registry of the fixture and also labels a failure.
        // Caption and status are kept apart because they differ in wording for some members, such
        // as Form_glass, and the status starts with a space that is part of the comparison.
        const char* name;
        QString caption;
        QString status;
        int context;
    };
    const std::vector<Member> members = {
        {"Form_sun", QStringLiteral("太阳辐射参数设置"), QStringLiteral(" 太阳辐射参数设置"), 10},
        {"Form_glass", QStringLiteral("外窗玻璃参数设置"), QStringLiteral(" 外窗玻璃参数和围护结构放热系数设置"), 11},
        {"Form_shade", QStringLiteral("外窗外遮阳设置"), QStringLiteral(" 外窗外遮阳设置"), 12},
        {"Form_WH", QStringLiteral("维护结构参数设置"), QStringLiteral(" 围护结构参数设置"), 13},
        {"Form_room", QStringLiteral("室内结构参数设置"), QStringLiteral(" 室内结构参数设置"), 14},
        {"Form_eqipment", QStringLiteral("设备参数设置"), QStringLiteral(" 设备参数设置"), 15},
        {"Form_K_safe", QStringLiteral("安全系数设置"), QStringLiteral(" 安全系数设定"), 16},
    };

    static QPushButton* button(QDialog* d, const char* name) { return DialogFixture::child<QPushButton>(d, name); }
    static QLineEdit* box(QDialog* d, const char* field) {
        return DialogFixture::child<QLineEdit>(d, (std::string("Edit_") + field).c_str());
    }

private slots:
    void everyMemberShowsItsStatusHelpAndLeavesIdle() {
        DialogFixture f;
        for (const auto& m : members) {
            auto* d = DialogFixture::form(m.name);
            // QVERIFY2 leaves the test function on failure, so a form that is not found is never
            // dereferenced below.
            QVERIFY2(d, m.name);
            QCOMPARE(d->windowTitle(), m.caption);
            d->show();
            QCOMPARE(f.status, m.status);
            button(d, "Button_Help")->click();
            QCOMPARE(f.help, m.context);
            // Cleared so that F1 has to set the number itself. Otherwise the value left by the
            // Help button would satisfy the next comparison.
            f.help = -1;
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            // sendEvent delivers the key straight to the dialog before it returns, so the test
            // does not depend on which widget has the focus.
            QApplication::sendEvent(d, &f1);
            QCOMPARE(f.help, m.context);
            button(d, "Button_Cancel")->click();
            QVERIFY(!d->isVisible());
            QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        }
    }

    void cancelKeepsTheRecordAndTheNextShowingReplacesTheEditedTexts() {
        DialogFixture f;
        // The raw bytes are compared, so a change to any field of the record would show, not just
        // one to the edited ratio.
        auto before = qinglan::readRecord(f.paths().sys, 312).bytes();
        auto* d = DialogFixture::form("Form_eqipment");
        d->show();
        QCOMPARE(box(d, "EquipPowerRatio")->text(), QStringLiteral("0.5"));
        box(d, "EquipPowerRatio")->setText(QStringLiteral("0.9"));
        button(d, "Button_Cancel")->click();
        QCOMPARE(qinglan::readRecord(f.paths().sys, 312).bytes(), before);
        d->show();
        // The same dialog object is shown again: 0.9 was still in the box when it closed, and
        // loading the record puts 0.5 back.
        QCOMPARE(box(d, "EquipPowerRatio")->text(), QStringLiteral("0.5"));
        d->hide();
    }

    void okStoresTheTypedGlassIndex() {
        DialogFixture f;
        auto* d = DialogFixture::form("Form_glass");
        d->show();
        box(d, "GlassIndex")->setText(QStringLiteral("1.52"));
        button(d, "Button_OK")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        auto r = qinglan::SystemRecord::read(f.paths().sys);
        QCOMPARE(r.GlassIndex, 1.52);
        // A neighbouring field that was not touched must come through the save with its value.
        QCOMPARE(r.GlassExtinction, 0.04574);
    }

    void aGroundTypeMatchingNoButtonLeavesTheCheckedOneAndOkStoresIt() {
        DialogFixture f;
        auto r = qinglan::SystemRecord::read(f.paths().sys);
        // No radio button stands for ground type 0, while clarity grade 6 has one. The record must
        // be written before show, which is when the dialog reads it.
        r.GroundType = 0;
        r.ClarityGrade = 6;
        r.write(f.paths().sys);
        auto* d = DialogFixture::form("Form_sun");
        d->show();
        QVERIFY(DialogFixture::child<QRadioButton>(d, "RadioButton_GroundType_3")->isChecked());
        QVERIFY(DialogFixture::child<QRadioButton>(d, "RadioButton_ClarityGrade_6")->isChecked());
        DialogFixture::child<QRadioButton>(d, "RadioButton_ClarityGrade_2")->click();
        button(d, "Button_OK")->click();
        r = qinglan::SystemRecord::read(f.paths().sys);
        // The 0 in the file is replaced by 3, as OK stores the button that is checked, even though
        // the user never clicked it.
        QCOMPARE(r.GroundType, 3);
        QCOMPARE(r.ClarityGrade, 2);
    }

    void anEmptySafetyFactorIsRefusedAndTheDialogStaysOpen() {
        DialogFixture f;
        auto* d = DialogFixture::form("Form_K_safe");
        d->show();
        QCOMPARE(button(d, "Button_OK")->text(), QStringLiteral("确定"));
        box(d, "SafetyFactor")->clear();
        f.acknowledging([&] { button(d, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("安全系数不能为空数!")});
        QVERIFY(d->isVisible());
        // The refusal leaves the dialog usable: correcting the box and pressing OK again, without
        // a new showing, stores 1.1.
        box(d, "SafetyFactor")->setText(QStringLiteral("1.1"));
        button(d, "Button_OK")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(qinglan::SystemRecord::read(f.paths().sys).SafetyFactor, 1.1);
    }
};

QTEST_MAIN(FormParametersTest)
#include "form_parameters_test.moc"
