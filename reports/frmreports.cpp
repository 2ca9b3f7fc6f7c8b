/*
 * Builds the reports window and drives it: the choice of report and period, the list with its
 * notes, the charts, printing and CSV export. A box changed, Enter in a date field and a step to
 * another period all end in showReport, which sets the controls, runs the report and keeps the
 * outcome in m_result. Printing, exporting, the charts and the period steps work from m_result and
 * not from the date fields, so a date typed but not yet entered affects none of them. After a
 * database error m_result is empty, and its period is then not valid.
 */
#include "reports/frmreports.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/hallformat.h"
#include "core/businessday.h"
#include "core/documentoutput.h"
#include "core/services.h"
#include "core/settings.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "reports/reportcharts.h"
#include "reports/reportprint.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmreports)
};

// Makes one of the two date fields. Ten characters hold two digits of day, two of month, four of
// year and two separators.
QLineEdit* dateField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(10);
    field->setMaximumWidth(120);
    field->setToolTip(dateOrderWords(hallFormat().dateFormat));
    installFocusColors(field);
    selectAllOnFocus(field);
    return field;
}

// Inserts the action in front of `before`, so calls with the same `before` keep their order in the
// menu: Print, then Export CSV, then what was there already. The screen is the action's parent and
// deletes it.
QAction* fileAction(QWidget* screen, QMenu* file, QAction* before, const QString& text,
                    const char* name, QKeySequence keys)
{
    auto* action = new QAction(text, screen);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    file->insertAction(before, action);
    return action;
}

} // namespace

// Lays the window out and wires it, but runs no report: m_result stays empty until showReport is
// called. The services are held by reference and must outlive the window.
frmReports::frmReports(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmReports"));
    // Closing the window deletes it, which is why openReports can create it with new and keep no
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Reports"));
    resize(980, 720);

    auto* layout = new QVBoxLayout(this);
    QMenu* file = addFileMenuWithQuit(this, layout);
    // value(0) gives null for an empty menu instead of failing, and insertAction then appends.
    QAction* first = file->actions().value(0);
    connect(
        fileAction(this, file, first, tr("&Print"), "mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P)),
        &QAction::triggered, this, &frmReports::print);
    connect(fileAction(this, file, first, tr("&Export CSV"), "mnuExportCsv",
                       QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &frmReports::exportToCsv);

    auto* row = new QHBoxLayout;
    auto* reportLabel = new QLabel(tr("&Report"), this);
    m_cboReport = new QComboBox(this);
    m_cboReport->setObjectName(QStringLiteral("cboReport"));
    // The captions must stand in the order of ReportKind, because the box's index is cast to that
    // type and back.
    m_cboReport->addItems(reportCaptions());
    reportLabel->setBuddy(m_cboReport);
    auto* periodLabel = new QLabel(tr("&Period"), this);
    m_cboPeriod = new QComboBox(this);
    m_cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    // The order must match ReportPeriod::Kind, since the index is cast both ways. From - to must
    // stay at index 3, which periodKindChanged and eventFilter compare with.
    m_cboPeriod->addItems({tr("Day"), tr("Week"), tr("Month"), tr("From - to")});
    periodLabel->setBuddy(m_cboPeriod);
    auto* fromLabel = new QLabel(tr("Fro&m"), this);
    m_txtFrom = dateField(this, "txtFrom");
    fromLabel->setBuddy(m_txtFrom);
    auto* toLabel = new QLabel(tr("&To"), this);
    m_txtTo = dateField(this, "txtTo");
    toLabel->setBuddy(m_txtTo);
    row->addWidget(reportLabel);
    row->addWidget(m_cboReport);
    row->addSpacing(12);
    row->addWidget(periodLabel);
    row->addWidget(m_cboPeriod);
    row->addSpacing(12);
    row->addWidget(fromLabel);
    row->addWidget(m_txtFrom);
    row->addWidget(toLabel);
    row->addWidget(m_txtTo);
    row->addStretch(1);
    layout->addLayout(row);

    m_lstReport = new QTreeWidget(this);
    m_lstReport->setObjectName(QStringLiteral("lstReport"));
    m_lstReport->setRootIsDecorated(false);
    m_lstReport->setAlternatingRowColors(true);
    m_lstReport->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_lstReport, 3);
    m_lblNotes = new QLabel(this);
    m_lblNotes->setObjectName(QStringLiteral("lblNotes"));
    m_lblNotes->setWordWrap(true);
    layout->addWidget(m_lblNotes);

    auto* charts = new QHBoxLayout;
    m_chtReport = new QChartView(this);
    m_chtReport->setObjectName(QStringLiteral("chtReport"));
    m_chtReport->setRenderHint(QPainter::Antialiasing);
    m_chtReport->setMinimumHeight(220);
    // The chart takes no focus, so a click on it leaves the keyboard with the fields and the list.
    m_chtReport->setFocusPolicy(Qt::NoFocus);
    m_picGrid = new QLabel(this);
    m_picGrid->setObjectName(QStringLiteral("picGrid"));
    m_picGrid->setAlignment(Qt::AlignCenter);
    charts->addWidget(m_chtReport, 3);
    charts->addWidget(m_picGrid, 2);
    layout->addLayout(charts, 2);

    auto* help = new QLabel(Texts::tr("Enter = Next field / Show    PgUp/PgDn = Period "
                                      "before/after    P = Print    E = Export CSV    "
                                      "Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);

    setTabOrder(m_cboReport, m_cboPeriod);
    setTabOrder(m_cboPeriod, m_txtFrom);
    setTabOrder(m_txtFrom, m_txtTo);
    setTabOrder(m_txtTo, m_lstReport);
    // The filter sees a key before the box, field or list does, so Enter and the arrows can move
    // between them. The casts give the braced list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(m_cboReport), static_cast<QWidget*>(m_cboPeriod),
                       static_cast<QWidget*>(m_txtFrom), static_cast<QWidget*>(m_txtTo),
                       static_cast<QWidget*>(m_lstReport)})
        w->installEventFilter(this);
    // Needs the list and the report box to exist. eventFilter and keyPressEvent use m_listKeys
    // without a check, so it must be set before the first key arrives.
    m_listKeys.emplace(this, m_lstReport, m_cboReport,
                       [this](int steps) { stepPeriod(steps); }, [this] { print(); });
    // Connected only after the boxes are filled: the first item added moves the index from -1 to
    // 0, and periodKindChosen would then use m_txtTo before it exists.
    connect(m_cboReport, &QComboBox::currentIndexChanged, this, &frmReports::reportKindChosen);
    connect(m_cboPeriod, &QComboBox::currentIndexChanged, this, &frmReports::periodKindChosen);
}

void frmReports::reportKindChosen()
{
    // While showReport sets the boxes m_showing is true; without this test each changed box would
    // start another showReport inside the first.
    if (m_showing || !m_result.period.isValid())
        return;
    showReport(static_cast<ReportKind>(m_cboReport->currentIndex()), m_periodKind,
               m_result.period);
}

void frmReports::periodKindChosen()
{
    // Stands before the early return so that the To field follows the box even when no report is
    // run.
    periodKindChanged();
    if (m_showing || !m_result.period.isValid())
        return;
    const auto kind = static_cast<ReportPeriod::Kind>(m_cboPeriod->currentIndex());
    // A range starts as the period shown until its days are typed; the others take the
    // period around its first day.
    const ReportPeriod period = kind == ReportPeriod::Kind::Range
                                    ? ReportPeriod::range(m_result.period.first,
                                                          m_result.period.last)
                                    : ReportPeriod::around(kind, m_result.period.first);
    showReport(m_result.kind, kind, period);
}

// Runs from the box's handler and from showReport, so the To field agrees with the period kind
// whichever of them changed it.
void frmReports::periodKindChanged()
{
    const bool range = m_cboPeriod->currentIndex() == 3;
    m_txtTo->setEnabled(range);
    if (!range)
        m_txtTo->clear();
}

// Sets the controls from its arguments before it runs the report, so after a database error the
// choice that failed still stands in them.
void frmReports::showReport(ReportKind kind, ReportPeriod::Kind periodKind,
                            const ReportPeriod& period)
{
    m_periodKind = periodKind;
    m_showing = true;
    m_cboReport->setCurrentIndex(static_cast<int>(kind));
    m_cboPeriod->setCurrentIndex(static_cast<int>(periodKind));
    m_showing = false;
    // Needed although the box's handler calls it too: an unchanged index sends no signal. On the
    // first report the box already stands at Day, and To would stay enabled.
    periodKindChanged();
    // From shows the first day of the period, not the day typed: a day in the middle of a month
    // comes back as the first of that month.
    m_txtFrom->setText(dateText(period.first));
    if (periodKind == ReportPeriod::Kind::Range)
        m_txtTo->setText(dateText(period.last));
    // Cleared before the run, so a failed one does not leave the previous report's rows in the
    // list.
    m_lstReport->clear();
    try {
        m_result = runReport(m_services.db, kind, period,
                             businessToday(m_services.db, m_services.clock),
                             m_services.clock.now());
    } catch (const DbError& e) {
        // With an empty result print and exportToCsv do nothing, and stepPeriod starts from today.
        m_result = ReportResult();
        m_lblNotes->clear();
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    const ReportTable& table = m_result.table;
    // Set separately because setHeaderLabels adds columns but removes none: after the hours report
    // with its six columns, the lights report with five would keep a sixth.
    m_lstReport->setColumnCount(static_cast<int>(table.headers.size()));
    m_lstReport->setHeaderLabels(table.headers);
    QList<QTreeWidgetItem*> items;
    for (const QList<ReportCell>& cells : table.rows) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < cells.size(); ++c) {
            item->setText(c, cells[c].shown());
            if (cells[c].isNumber())
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        items << item;
    }
    // The items are made without a parent and handed over in one call; from here the tree owns
    // them.
    m_lstReport->addTopLevelItems(items);
    if (!items.isEmpty())
        m_lstReport->setCurrentItem(items.first());
    m_lblNotes->setText(table.title + QStringLiteral(", ") + m_result.period.text()
                        + (table.notes.isEmpty() ? QString()
                                                 : QStringLiteral("\n") + table.notes.join(u'\n')));
    showCharts();
}

// Shows at most one chart, the peak hours before the table use, and the grid picture only with the
// peak hours. A report with neither hides both widgets.
void frmReports::showCharts()
{
    QChart* chart = nullptr;
    if (m_result.peaks)
        chart = peakHoursChart(*m_result.peaks);
    else if (m_result.use)
        chart = tableUseChart(*m_result.use);
    QChart* old = m_chtReport->chart();
    // setChart releases the old chart to the caller, so it has to be deleted here, and only after
    // the view has let go of it. Without a chart the view gets an empty one and is hidden.
    m_chtReport->setChart(chart ? chart : new QChart);
    delete old;
    m_chtReport->setVisible(chart != nullptr);
    if (m_result.peaks) {
        m_picGrid->setPixmap(QPixmap::fromImage(peakGridPicture(*m_result.peaks, QSize(480, 200))));
        m_picGrid->show();
    } else {
        m_picGrid->clear();
        m_picGrid->hide();
    }
}

// True means only that the dates could be read: showReport reports a database error itself, and
// the result here is still true.
bool frmReports::applyTyped()
{
    const auto kind = static_cast<ReportPeriod::Kind>(m_cboPeriod->currentIndex());
    const std::optional<QDate> from = readTypedDate(m_txtFrom->text().trimmed());
    if (!from) {
        m_services.dialogs.warn(this, tr("Please enter the day as %1.").arg(dateOrderWords(hallFormat().dateFormat)),
                                tr("Data Error"));
        // The wrong text is left selected, so the next key typed replaces it.
        m_txtFrom->setFocus();
        m_txtFrom->selectAll();
        return false;
    }
    // For a range this is only a first value, replaced below once the last day is read.
    ReportPeriod period = ReportPeriod::around(kind, *from);
    if (kind == ReportPeriod::Kind::Range) {
        const std::optional<QDate> to = readTypedDate(m_txtTo->text().trimmed());
        // The test for a missing date must come first, as it guards the dereference. Equal days
        // pass and give a range of one day.
        if (!to || *to < *from) {
            m_services.dialogs.warn(this,
                                    Texts::tr("Please enter the last day as %1, "
                                              "on or after the first day.")
                                        .arg(dateOrderWords(hallFormat().dateFormat)),
                                    tr("Data Error"));
            m_txtTo->setFocus();
            m_txtTo->selectAll();
            return false;
        }
        period = ReportPeriod::range(*from, *to);
    }
    showReport(static_cast<ReportKind>(m_cboReport->currentIndex()), kind, period);
    return true;
}

// Moves by `direction` periods, backwards when it is negative, starting from the period shown.
void frmReports::stepPeriod(int direction)
{
    ReportPeriod p = m_result.period.isValid() ? m_result.period
                                               : ReportPeriod::around(m_periodKind,
                                                                      m_services.clock.today());
    switch (m_periodKind) {
    case ReportPeriod::Kind::Day:
        p = ReportPeriod::around(m_periodKind, p.first.addDays(direction));
        break;
    case ReportPeriod::Kind::Week:
        p = ReportPeriod::around(m_periodKind, p.first.addDays(7 * direction));
        break;
    case ReportPeriod::Kind::Month:
        // Counting from the first of the month keeps addMonths from shortening the day, as it
        // would from the 31st to a month of 30 days.
        p = ReportPeriod::around(m_periodKind, p.first.addMonths(direction));
        break;
    case ReportPeriod::Kind::Range: {
        // A range moves by its own length, so its neighbours touch without overlapping. With both
        // ends counted, the 1st to the 10th is 10 days and the next range is the 11th to the 20th.
        const int days = p.days();
        p = ReportPeriod::range(p.first.addDays(days * direction),
                                p.last.addDays(days * direction));
        break;
    }
    }
    showReport(m_result.kind, m_periodKind, p);
}

void frmReports::print()
{
    if (!m_result.period.isValid())
        return;
    // The figures are the ones on the screen and are not read again; only the time passed along is
    // that of printing.
    const QList<PrintLine> lines =
        reportPrintLines(m_result.table, m_result.period, m_services.globals.businessHeader,
                         m_services.clock.now(), reportPictures(m_result));
    const DocumentOutput out = outputDocument(m_services, DocumentKind::Report,
                                              reportSlug(m_result.kind), m_result.period.first,
                                              lines);
    // Other outcomes get no message.
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(this, savedAsPdfMessage(DocumentKind::Report, out.pdfPath));
    else if (out.outcome == DocumentOutput::Outcome::Failed)
        m_services.dialogs.warn(this, tr("The report could not be printed:\n") + out.error,
                                tr("Reports"));
}

void frmReports::exportToCsv()
{
    if (!m_result.period.isValid())
        return;
    const CsvExport out =
        exportCsv(m_result, pdfFolderPath(m_services.db, m_services.globals));
    // Qt writes paths with forward slashes; the operator sees the platform's own separators.
    if (out.written)
        m_services.dialogs.inform(this, tr("The report was written to\n")
                                            + QDir::toNativeSeparators(out.path));
    else
        m_services.dialogs.warn(this, tr("The report could not be written:\n") + out.error,
                                tr("Reports"));
}

// Handles the keys of the two boxes, the date fields and the list. Returning true keeps the key
// from the widget; what no branch takes goes on to it as usual.
bool frmReports::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Asked first, so a key it takes does not reach the branches below.
    if (m_listKeys->controlKey(watched, *key))
        return true;
    const bool enter = isEnterKey(key->key());
    const bool range = m_cboPeriod->currentIndex() == 3;
    if (watched == m_cboReport && enter) {
        m_cboPeriod->setFocus();
        return true;
    }
    if (watched == m_cboPeriod && enter) {
        m_txtFrom->setFocus();
        return true;
    }
    if (watched == m_txtFrom) {
        if (enter) {
            // A range needs both dates, so nothing is read until Enter in To. When a date is wrong
            // applyTyped has put the focus on that field, and the list must not take it away.
            if (range)
                m_txtTo->setFocus();
            else if (applyTyped())
                m_lstReport->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            m_cboPeriod->setFocus();
            return true;
        }
        // To is disabled unless the period is a range and could not take the focus, so Down then
        // goes straight to the list.
        if (key->key() == Qt::Key_Down) {
            (range ? static_cast<QWidget*>(m_txtTo) : m_lstReport)->setFocus();
            return true;
        }
    } else if (watched == m_txtTo) {
        if (enter) {
            if (applyTyped())
                m_lstReport->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            m_txtFrom->setFocus();
            return true;
        }
    } else if (watched == m_lstReport && key->key() == Qt::Key_E
               && isPlainKey(key->modifiers())) {
        // Only in the list and without modifiers: in a date field a letter belongs to the text,
        // and Ctrl+E is the menu's shortcut. P has no branch here because m_listKeys was given
        // print.
        exportToCsv();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused widget left unhandled.
void frmReports::keyPressEvent(QKeyEvent* event)
{
    if (!m_listKeys->screenKey(*event))
        QWidget::keyPressEvent(event);
}

void openReports(Services& services, QWidget* owner)
{
    auto* screen = new frmReports(services, owner);
    const QDate today = businessToday(services.db, services.clock);
    // Run before the window is brought up, so the list already has its rows when it is handed
    // over.
    screen->showReport(ReportKind::Day, ReportPeriod::Kind::Day,
                       ReportPeriod::around(ReportPeriod::Kind::Day, today));
    // The list is private to the screen and is found by its object name, so this text must match
    // the one set in the constructor.
    bringUpAtList(services.screens, screen,
                  screen->findChild<QTreeWidget*>(QStringLiteral("lstReport")));
}
