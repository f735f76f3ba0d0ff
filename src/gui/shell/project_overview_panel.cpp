/*
 * Shows the state of the open project as rich text, with links to the forms still to be filled in
 * and buttons for the calculations. refresh() reads the overview anew, turns it into HTML through
 * the helpers here and shows the buttons only when the data is complete. Links and buttons both
 * end in the formRequested signal with a form name; the panel opens nothing itself, and whoever
 * handles the signal does.
 */
#include "shell/project_overview_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "overview/project_overview.h"
#include "store/store_error.h"

namespace gui {

namespace {

// Project text is escaped, so that a < or & in a name appears as typed and does not break the
// markup.
QString q(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// The link target is the bare form name, which linkActivated later passes on unchanged as the form
// to open.
QString link(const qinglan::Need& need) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromStdString(need.form), q(need.what));
}

QString lines(const std::vector<qinglan::OverviewLine>& shown) {
    QString html;
    // Both values go into one arg() call, so a "%2" inside a label is not itself replaced.
    for (const auto& line : shown) html += QStringLiteral("%1：<b>%2</b><br>").arg(q(line.label), q(line.value));
    return html;
}

QString runHtml(const qinglan::RunOverview& run) {
    // This qinglan::RunState tells how results stand to the data, unlike the RunState the main
    // window maps to rules. Results older than the data or from another project are shown in red.
    const bool stale = run.state == qinglan::RunState::OlderThanData || run.state == qinglan::RunState::OfAnotherProject;
    QString html = QStringLiteral("<p><b>%1</b>：<span style=\"color:%2\">%3</span><br>")
                       .arg(q(run.title), stale ? QStringLiteral("#b00000") : QStringLiteral("#404040"),
                            q(qinglan::stateText(run)));
    return html + lines(run.headline) + QStringLiteral("</p>");
}

QString overviewHtml(const qinglan::ProjectOverview& overview) {
    QString html = QStringLiteral("<h2>工程概况</h2><p>") + lines(overview.project) + QStringLiteral("</p>");
    const auto steps = qinglan::nextSteps(overview);
    if (!steps.empty()) {
        html += QStringLiteral("<h3>下一步：计算前还需输入</h3><ul style=\"margin-top:0\">");
        for (const auto& need : steps) {
            QString only;
            // Joins the runs that need this input: A and B give “（A、B）” after the link, and an
            // empty list gives no brackets.
            for (const auto& run : need.onlyFor) only += (only.isEmpty() ? QString() : QStringLiteral("、")) + q(run);
            html += QStringLiteral("<li>%1%2</li>")
                        .arg(link(need), only.isEmpty() ? QString() : QStringLiteral("（%1）").arg(only));
        }
        html += QStringLiteral("</ul>");
    }
    for (const auto& run : overview.runs) html += runHtml(run);
    html += QStringLiteral("<p style=\"color:#606060\">可选（不输入时用默认值）：");
    QStringList optional;
    for (const auto& need : overview.optional) optional << link(need);
    html += optional.join(QStringLiteral("、")) + QStringLiteral("</p>");
    if (overview.complete())
        html += QStringLiteral("<p>数据已齐全：计算结果在“冷负荷计算”和“热负荷计算”菜单中，也可用下面的按钮打开。</p>");
    return html;
}

const QString noProject = QStringLiteral(
    "<h2>青岚空调负荷计算</h2><p>请先新建或打开工程项目：“项目管理(&amp;F)”→“新建(&amp;N)”或“打开(&amp;O)”。</p>"
    "<p>新工程依次输入：<b>建筑物概况</b>（地点、面积、层数和层高）、<b>安全系数</b>、<b>房间和传热面</b>，"
    "然后计算。</p>");

}  // namespace

ProjectOverviewPanel::ProjectOverviewPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("overview"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("overviewText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's target string becomes the signal's form name, with no slot in between.
    connect(text_, &QLabel::linkActivated, this, &ProjectOverviewPanel::formRequested);

    calculations_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(calculations_);
    buttons->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> calculations[] = {{"空调冷负荷计算", "Form_calculation"},
                                                                {"空调热负荷计算", "Form_calculation_HAC"},
                                                                {"采暖负荷计算", "Form_calculation_heat"}};
    for (const auto& [caption, form] : calculations) {
        auto* b = new QPushButton(QString::fromUtf8(caption), calculations_);
        b->setObjectName(QStringLiteral("open:") + QLatin1String(form));
        const QString name = QLatin1String(form);
        // The name is captured by value, because the loop variable is gone when the button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, name] { emit formRequested(name); });
        buttons->addWidget(b);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(calculations_);
    layout->addStretch();
    // Comes last because refresh() uses both text_ and calculations_.
    refresh();
}

void ProjectOverviewPanel::refresh() {
    const auto& project = AppContext::instance().project;
    // Hidden first, so the buttons stay away when no project is open or reading fails; only a
    // complete overview shows them again.
    calculations_->hide();
    if (!project.isOpen()) {
        text_->setText(noProject);
        return;
    }
    try {
        const auto overview = qinglan::readOverview(project);
        text_->setText(overviewHtml(overview));
        calculations_->setVisible(overview.complete());
    } catch (const qinglan::StoreError& e) {
        // The label takes rich text, so the message is escaped before it replaces the overview.
        text_->setText(QString::fromUtf8(e.what()).toHtmlEscaped());
    }
}

}  // namespace gui
