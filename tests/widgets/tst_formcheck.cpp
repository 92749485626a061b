// The caption check finds what it is there for, on small planted windows: a tab cut by its
// row, a tab row's scroll arrows that cannot be seen, a column heading and a cell narrower
// than their text (the sort arrow's room counted in the sorted heading only), and it leaves
// alone what shows whole and the cells of a view that elides in the middle (when their
// tooltips name them whole); a label under or over another control, a line edit's text or
// hint wider than its field and a word broken where its language does not break it (a
// compound parted one letter late, a soft hyphen ending a line without its hyphen); a tile
// reaching past its group's frame, spin buttons too narrow for an arrow or showing none,
// and a name read as markup by a label set to read it so (a label left as it is shows it as
// written, one made rich on purpose is left alone).
#include "tests/formcheck.h"

#include "widgets/cfuntoolbutton.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// Test cases that build small windows, plant one flaw or none in each, and match the text returned
// by FormCheck::check. A row that expects a fault passes as soon as that text contains the
// expected substring, so other reports may appear beside it. A row that expects no fault needs the
// text to be empty.
class TestFormCheck : public QObject
{
    Q_OBJECT

    static QStringList faultsOf(QWidget *window)
    {
        // The window is shown and exposed before the check, so layouts have run and geometries are
        // final; if exposure times out, the single entry "not shown" fails every row, because it
        // is neither empty nor contains any expected fault text.
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("not shown")};
        return FormCheck::check(window, QStringLiteral("w"));
    }

private slots:
    void tabs_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Qt::TextElideMode>("elide");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("fault");
        // The arrow buttons get the same colour for background and text and no border, so arrows
        // drawn in that colour cannot be told from the button; the light sheet below keeps white
        // arrows on the dark background.
        const QString dark =
            QStringLiteral("QTabBar QToolButton{background:#202020;color:#202020;border:none;}");
        const QString light = QStringLiteral("QTabBar QToolButton{background:#202020;color:#ffffff;}");
        // At 900 pixels all four tabs fit at full width, so no fault of any kind may be reported.
        QTest::newRow("room for every tab") << 900 << Qt::ElideRight << light << QString();
        // The expected substring stops before the closing quote, so it matches however the report
        // goes on after the tab's name.
        QTest::newRow("tabs elided") << 200 << Qt::ElideRight << light
                                     << QStringLiteral("tab \"Alarmzentrale");
        // With ElideNone a 200-pixel bar cannot shrink the tabs, so it scrolls and shows its
        // arrows; with the light sheet they are visible and nothing is reported.
        QTest::newRow("scrolled, arrows seen") << 200 << Qt::ElideNone << light << QString();
        QTest::newRow("scrolled, arrows blank")
            << 200 << Qt::ElideNone << dark << QStringLiteral("scroll arrow");
    }

    void tabs()
    {
        QFETCH(int, width);
        QFETCH(Qt::TextElideMode, elide);
        QFETCH(QString, styleSheet);
        QFETCH(QString, fault);
        QTabWidget tabs;
        tabs.setStyleSheet(styleSheet);
        tabs.setElideMode(elide);
        // Without scroll buttons the ElideNone rows would have no arrows to check.
        tabs.setUsesScrollButtons(true);
        for (const char *text : {"TCP/IP", "Alarmzentrale", "Transfunktion", "Fernüberwachung"})
            tabs.addTab(new QWidget, QString::fromUtf8(text));
        tabs.resize(width, 120);
        // Joining with newlines lets a single contains() search every reported fault at once.
        const QString faults = faultsOf(&tabs).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
    }

    void tables_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<Qt::TextElideMode>("elide");
        QTest::addColumn<QStringList>("faults");
        // At 200 pixels both the heading and the cell of column 1 fit whole.
        QTest::newRow("whole") << 200 << false << Qt::ElideRight << QStringList();
        // At 40 pixels both the heading text and the cell text are wider than the column, so two "
        // cut" reports are expected.
        QTest::newRow("narrow") << 40 << false << Qt::ElideRight
                                << QStringList{"heading \"Gesamtgröße\" cut", "cell \"Schnappschuss\" cut"};
        // The count of " cut" reports must be exactly 1 here, so the middle-elided cell must not
        // be reported as cut; another kind of report about it would not change the count.
        QTest::newRow("narrow, elided in the middle")
            << 40 << false << Qt::ElideMiddle << QStringList{"heading \"Gesamtgröße\" cut"};
        // The text's own width: whole while unsorted, cut once the arrow shows in it.
        QTest::newRow("fits, unsorted") << -1 << false << Qt::ElideRight << QStringList();
        QTest::newRow("fits, sorted")
            << -1 << true << Qt::ElideRight << QStringList{"heading \"Gesamtgröße\" cut"};
    }

    void tables()
    {
        QFETCH(int, width);
        QFETCH(bool, sorted);
        QFETCH(Qt::TextElideMode, elide);
        QFETCH(QStringList, faults);
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Gesamtgröße")});
        model.appendRow(
            {new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("Schnappschuss"))});
        QTableView table;
        table.setModel(&model);
        table.setWordWrap(false);
        table.setTextElideMode(elide);
        table.horizontalHeader()->setSortIndicatorShown(true);
        // When unsorted, the indicator is put on column 0, so the "Gesamtgröße" heading in column
        // 1 has no arrow.
        table.horizontalHeader()->setSortIndicator(sorted ? 1 : 0, Qt::AscendingOrder);
        table.resize(400, 200);
        // For width -1, the header's height plus 4 is taken off the section's size hint as the
        // sort arrow's room, and the result is raised to the cells' own hint if that is larger.
        // This keeps the cell whole while the heading fits only without an arrow.
        table.setColumnWidth(1, width > 0
                                    ? width
                                    : std::max(table.horizontalHeader()->sectionSizeHint(1)
                                                   - table.horizontalHeader()->sizeHint().height() - 4,
                                               static_cast<QAbstractItemView &>(table).sizeHintForColumn(1)));
        const QString found = faultsOf(&table).join(QLatin1Char('\n'));
        // Comparing the count, and not only the contents, fails a row if any extra heading or cell
        // is reported as cut.
        QCOMPARE(int(found.count(QLatin1String(" cut"))), int(faults.size()));
        for (const QString &fault : std::as_const(faults))
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void planted_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("fault");
        QTest::newRow("label clear of its field") << "label apart" << QString();
        QTest::newRow("label under a field") << "label under field"
                                             << "\"Standardgateway\" overlaps QLineEdit";
        QTest::newRow("caption over another tile") << "caption over tile"
                                                   << "overlaps CFunToolButton";
        QTest::newRow("caption over its own tile") << "caption own tile" << QString();
        QTest::newRow("hint whole") << "hint whole" << QString();
        QTest::newRow("hint cut") << "hint cut"
                                  << "hint \"Bitte Namen der Ansicht eingeben\" cut";
        QTest::newRow("text cut") << "text cut"
                                  << "text \"Lobby DVR 192.0.2.10";
        QTest::newRow("compound parted") << "compound parted" << QString();
        QTest::newRow("own hyphen") << "own hyphen" << QString();
        QTest::newRow("break inside a word") << "inside word"
                                             << "\"Aufnah- meplan\" broken inside a word";
        QTest::newRow("compound parted one letter late") << "late"
                                                         << "\"Festp- latten\" broken inside a word";
        QTest::newRow("soft hyphen shown") << "soft hyphen shown" << QString();
        QTest::newRow("soft hyphen not shown") << "soft hyphen unshown"
                                               << "broken inside a word";
        QTest::newRow("Chinese break") << "chinese" << QString();
        QTest::newRow("name as written") << "markup" << QString();
        QTest::newRow("name read as markup") << "markup read"
                                             << "reads \"bk<b>BOLD<u>U\" as rich text";
        QTest::newRow("link on purpose") << "markup link" << QString();
    }

    void planted()
    {
        QFETCH(QString, plant);
        QFETCH(QString, fault);
        QWidget window;
        window.resize(400, 200);
        auto *label = new QLabel(QStringLiteral("Standardgateway"), &window);
        // The label's width is exactly its text's size hint, so the text fits with no room left
        // over.
        label->setGeometry(10, 10, label->sizeHint().width(), 25);
        auto *edit = new QLineEdit(&window);
        // The label spans x = 10 to 10 + w, where w is its hint width; the field starts at w + 20,
        // leaving a 10-pixel gap between them.
        edit->setGeometry(label->sizeHint().width() + 20, 10, 150, 25);
        if (plant == QLatin1String("label under field"))
            edit->move(label->sizeHint().width() - 20, 10);
        if (plant.startsWith(QLatin1String("caption"))) {
            auto *own = new CFunToolButton(&window, QSize(80, 80));
            // Two 80 × 80 tiles sit 20 pixels apart, at x = 10 and x = 110. The second tile's
            // caption is hidden, so only the first tile's caption can overlap anything.
            auto *next = new CFunToolButton(&window, QSize(80, 80));
            own->setGeometry(10, 50, 80, 80);
            next->setGeometry(110, 50, 80, 80);
            own->setId(1, QStringLiteral("Einzelbilder"));
            next->setId(2, QStringLiteral("Disk"));
            next->captionLabel()->hide();
            if (plant == QLatin1String("caption over tile")) {
                // Left where its tile stood, as a tile hidden before its panel shows leaves it.
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                // The caption goes to (120, 100), which lies inside the second tile's area of x
                // 110–190 and y 50–130. It is moved after showing so that nothing repositions it
                // afterwards.
                own->captionLabel()->move(next->x() + 10, next->y() + 50);
            }
        }
        // "Name" fits within the 150-pixel field, while the long hint does not.
        if (plant.startsWith(QLatin1String("hint")))
            edit->setPlaceholderText(plant == QLatin1String("hint cut")
                                         ? QStringLiteral("Bitte Namen der Ansicht eingeben")
                                         : QStringLiteral("Name"));
        // The text is far wider than the 150-pixel field; the expected substring ends after the
        // address, before the rest of the text.
        if (plant == QLatin1String("text cut"))
            edit->setText(QStringLiteral("Lobby DVR 192.0.2.10 at the far end of the second floor"));
        // Each plant name maps to a label text whose explicit newline sets where the line breaks.
        // Only the rows whose names mention a word broken inside, or a soft hyphen left unshown,
        // expect a fault.
        const char *const broken[][2] = {{"compound parted", "Aufnahme-\nplan"},
                                         {"own hyphen", "Video-\nErkennung"},
                                         {"inside word", "Aufnah-\nmeplan"},
                                         {"late", "Festp-\nlatten"},
                                         {"soft hyphen shown", "Fest-\nplatten"},
                                         {"soft hyphen unshown", "Fest\xc2\xad\nplatten"},
                                         {"chinese", "\xe6\x8a\x93\xe5\x9b\xbe\n\xe9\x85\x8d\xe7\xbd\xae"}};
        // The plant names in the table are all different, so at most one label is added, and none
        // is added for plants outside the table.
        for (const auto &b : broken) {
            if (plant == QLatin1String(b[0])) {
                auto *tileLabel = new QLabel(QString::fromUtf8(b[1]), &window);
                // The label is 200 × 60 at y = 120, tall enough for both lines.
                tileLabel->setGeometry(10, 120, 200, 60);
            }
        }
        if (plant.startsWith(QLatin1String("markup"))) {
            auto *name = new QLabel(&window);
            name->setGeometry(10, 150, 300, 25);
            // The link row sets its rich text format before its text, so the text is read as rich
            // text from the start.
            if (plant == QLatin1String("markup link"))
                name->setTextFormat(Qt::RichText);
            name->setText(plant == QLatin1String("markup link")
                              ? QStringLiteral("<a href=\"https://example.com/\">Register</a>")
                              : QStringLiteral("bk<b>BOLD<u>U"));
            // Only this row changes the format, and it does so after the window is shown. The
            // plain "markup" row keeps the label's format as constructed.
            if (plant == QLatin1String("markup read")) {
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                name->setTextFormat(Qt::AutoText);
            }
        }
        const QString found = faultsOf(&window).join(QLatin1Char('\n'));
        // An empty expected fault requires no reports at all; otherwise only the named fault must
        // be among them.
        if (fault.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    // A group box whose frame holds its tile whole, or is too low for it: the tile reaches
    // past the frame and the box is lower than its contents.
    void groupFrames_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("room for the tile") << 160 << QStringList();
        QTest::newRow("too low") << 90
                                 << QStringList{"QToolButton tile \"\" clipped",
                                                "QGroupBox box \"Allgemeine Einstellungen\" squeezed"};
    }

    void groupFrames()
    {
        QFETCH(int, height);
        QFETCH(QStringList, faults);
        QWidget window;
        window.resize(400, 200);
        auto *box = new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), &window);
        // The object names give the reports their names: the expected texts read "tile" and "box".
        box->setObjectName(QStringLiteral("box"));
        auto *row = new QHBoxLayout(box);
        auto *tile = new QToolButton(box);
        tile->setObjectName(QStringLiteral("tile"));
        // The fixed 100-pixel height cannot shrink. In a 90-pixel box it is therefore taller than
        // the whole frame, so both the tile and the box are reported.
        tile->setFixedSize(100, 100);
        row->addWidget(tile);
        box->setGeometry(10, 10, 300, height);
        const QString found = faultsOf(&window).join(QLatin1Char('\n'));
        // An empty expected list requires no reports; a non-empty one requires each listed fault
        // but still allows others.
        if (faults.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        for (const QString &fault : std::as_const(faults))
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    // A spin box's step buttons with room for a drawn arrow, too narrow for one, or without
    // an arrow that can be seen.
    void spinButtons_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("fault");
        const QString frame =
            QStringLiteral("QDateTimeEdit{background:#1A2330;color:#ffffff;border:1px solid #3A4A5E;}");
        // With no style sheet, the platform style draws its own arrows, and nothing may be
        // reported.
        QTest::newRow("arrows shown") << QString() << QString();
        // With 4-pixel buttons, the expected substring "button 4x" matches a report that gives the
        // button's size with its width first.
        QTest::newRow("slivers") << frame
                                        + QStringLiteral(
                                            "QDateTimeEdit::up-button,QDateTimeEdit::down-button{width:4px;}")
                                 << "button 4x";
        // The buttons are 16 pixels wide but share the edit's background, have no border and draw
        // no arrow image, so nothing on them can be seen.
        QTest::newRow("no arrows")
            << frame
                   + QStringLiteral("QDateTimeEdit::up-button,QDateTimeEdit::down-button{width:16px;"
                                    "background:#1A2330;border:none;}"
                                    "QDateTimeEdit::up-arrow,QDateTimeEdit::down-arrow{image:none;}")
            << "button arrow";
    }

    void spinButtons()
    {
        QFETCH(QString, styleSheet);
        QFETCH(QString, fault);
        QWidget window;
        window.setStyleSheet(styleSheet);
        window.resize(300, 80);
        auto *edit = new QDateTimeEdit(QDateTime(QDate(2026, 11, 14), QTime(0, 0)), &window);
        edit->setGeometry(10, 10, 220, 26);
        const QString found = faultsOf(&window).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    // A cell wider than its column is seen whether the view elides it or breaks it onto a
    // second line (a version's last dot on a line of its own); a column and a row's button
    // reached only by a sideways scroll are seen too.
    void cellsOnOneLineAndInView_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fault");
        // At 160 pixels "V4.0.1.8." fits on one line, whether or not wrapping is on.
        QTest::newRow("one line, whole") << false << 160 << QString();
        QTest::newRow("wrapping, whole") << true << 160 << QString();
        // At 60 pixels with wrapping on, the text breaks and its last dot goes to a second line.
        QTest::newRow("wrapping, too narrow") << true << 60 << "\"V4.0.1.8.\" breaks onto a second line";
        // Columns of 300 and 80 end at 380, inside the 420-pixel view.
        QTest::newRow("columns in view") << false << 300 << QString();
        // At 360 the second column would end at 440 or further, past the view's right edge.
        QTest::newRow("columns past the edge") << false << 360 << "column \"Operation\" past the view's edge";
        // At 405 the second column starts at 405, and its 20-pixel button would end at 425, past
        // the 420-pixel view.
        QTest::newRow("button past the edge") << false << 405 << "button Edit \"Edit\" not shown whole";
    }

    void cellsOnOneLineAndInView()
    {
        QFETCH(bool, wrap);
        QFETCH(int, width);
        QFETCH(QString, fault);
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({QStringLiteral("Version"), QStringLiteral("Operation")});
        auto *version = new QStandardItem(QStringLiteral("V4.0.1.8."));
        // With its full text in the tooltip, the middle-elided cell counts as named, so only the
        // wrapping row reports it.
        version->setToolTip(version->text());
        model.appendRow({version, new QStandardItem});
        // Shortened in the middle with its tooltip, the cell would pass: wrapped, it must not.
        QTableView table;
        table.setModel(&model);
        table.setTextElideMode(Qt::ElideMiddle);
        table.setWordWrap(wrap);
        // With the vertical header hidden, column 0 starts at the view's left edge, so the widths
        // above map straight onto positions.
        table.verticalHeader()->hide();
        table.horizontalHeader()->setStretchLastSection(true);
        table.resize(420, 120);
        table.setColumnWidth(0, width);
        table.setColumnWidth(1, 80);
        auto *cell = new QWidget;
        auto *row = new QHBoxLayout(cell);
        // Zero margins and a trailing stretch put the button at the column's left edge. Its
        // position therefore follows directly from column 0's width.
        row->setContentsMargins(0, 0, 0, 0);
        auto *edit = new QToolButton;
        edit->setObjectName(QStringLiteral("Edit"));
        edit->setToolTip(QStringLiteral("Edit"));
        edit->setFixedSize(20, 20);
        row->addWidget(edit);
        row->addStretch();
        // The view takes ownership of the cell widget.
        table.setIndexWidget(model.index(0, 1), cell);
        const QString found = faultsOf(&table).join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void middleElidedCellsNameThemselves()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({QStringLiteral("Name")});
        // Only this first row carries its full text as its tooltip; the second row has none.
        auto *named = new QStandardItem(QStringLiteral("Lobby recorder of the second floor, east wing"));
        named->setToolTip(named->text());
        model.appendRow(named);
        model.appendRow(new QStandardItem(QStringLiteral("Lobby recorder of the second floor, west wing")));
        QTableView table;
        table.setModel(&model);
        table.setTextElideMode(Qt::ElideMiddle);
        table.resize(300, 200);
        // At 120 pixels the long names are already shortened; the column is narrowed again once
        // the address row is added.
        table.setColumnWidth(0, 120);
        // An address loses no digits, tooltip or not.
        auto *address = new QStandardItem(QStringLiteral("192.0.2.10:34567"));
        address->setToolTip(address->text());
        model.appendRow(address);
        table.setColumnWidth(0, 80);
        const QString found = faultsOf(&table).join(QLatin1Char('\n'));
        // Exactly one row is reported for shortening without a tooltip: the second row, whose name
        // ends in "west wing". The first row is spared by its tooltip.
        QCOMPARE(int(found.count(QLatin1String("shortened without its tooltip"))), 1);
        QVERIFY2(found.contains(QLatin1String("second floor, west")), qPrintable(found));
        // The address is reported even though it has a tooltip, because it has no words to lose.
        QVERIFY2(found.contains(QLatin1String("\"192.0.2.10:34567\" shortened, it has no words")),
                 qPrintable(found));
        // At 140 pixels the address fits, so no report may name it any longer.
        table.setColumnWidth(0, 140);
        QVERIFY2(!faultsOf(&table).join(QLatin1Char('\n')).contains(QLatin1String("192.0.2.10")),
                 qPrintable(found));
    }
};

QTEST_MAIN(TestFormCheck)

#include "tst_formcheck.moc"
