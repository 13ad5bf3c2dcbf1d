// A person at the keyboard, for the start-up test: loaded into a real program
// with LD_PRELOAD, it does nothing unless KORVANE_DRIVE names a plan. Then it
// waits for the program's windows and drives them with mouse and key events on
// the real widgets, and says what it saw on standard error, one "DRIVE:" line
// a step. The program's own main() runs untouched.
//
// A plan has one step a line:
//   first                 the first window a program shows, then closed again
//   login <operator>      the login window: the operator chosen, 登陆 clicked,
//                         then the main window
//   open <item> <form>    the menu item clicked through the menu bar, the form
//                         waited for and closed again
//   quit <item>           the menu item that ends the program
// A message box on the way is read out ("DRIVE: message …") and answered with
// its default button, as a person reading it would.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

void say(const QString &line)
{
    std::fprintf(stderr, "DRIVE: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Runs after the current event has been handled: a click that opens a modal
// window starts a loop of its own, and the driver's timer must keep running in it.
void later(std::function<void()> f)
{
    QTimer::singleShot(0, qApp, std::move(f));
}

const char *const FormClassProperty = "korvaneFormClass";

bool isForm(const QWidget *w, const QString &form)
{
    return w && (w->property(FormClassProperty).toString() == form || w->objectName() == form);
}

QMainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMainWindow *>(w); m && m->isVisible())
            return m;
    return nullptr;
}

// The window of a form: an MDI child, a window of its own or a modal dialog.
QWidget *formWindow(const QString &form)
{
    if (QMainWindow *m = mainWindow())
        if (auto *area = m->findChild<QMdiArea *>())
            for (QMdiSubWindow *s : area->subWindowList())
                if (isForm(s->widget(), form))
                    return s;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && isForm(w, form))
            return w;
    return nullptr;
}

// The chain of menus from the menu bar down to an action's own menu.
bool findIn(QMenu *menu, QAction *a, QList<QMenu *> &path)
{
    path.append(menu);
    for (QAction *x : menu->actions()) {
        if (x == a)
            return true;
        if (x->menu() && findIn(x->menu(), a, path))
            return true;
    }
    path.removeLast();
    return false;
}

QList<QMenu *> menuPath(QMenuBar *bar, QAction *a)
{
    QList<QMenu *> path;
    for (QAction *top : bar->actions())
        if (top->menu() && findIn(top->menu(), a, path))
            return path;
    return {};
}

class Driver : public QObject {
public:
    explicit Driver(const QStringList &plan)
    {
        for (const QString &line : plan) {
            const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.isEmpty())
                continue;
            if (w[0] == QLatin1String("first"))
                addFirstWindow();
            else if (w[0] == QLatin1String("login") && w.size() == 2)
                addLogin(w[1]);
            else if (w[0] == QLatin1String("open") && w.size() == 3)
                addOpen(w[1], w[2]);
            else if (w[0] == QLatin1String("quit") && w.size() == 2)
                addQuit(w[1]);
            else
                say(QStringLiteral("bad plan line: ") + line);
        }
        timer_.setInterval(25);
        connect(&timer_, &QTimer::timeout, this, &Driver::tick);
        timer_.start();
    }

private:
    struct Step {
        QString what;
        std::function<bool()> done;   // true once the step's condition holds (and its action was taken)
        int limitMs;
        bool fatal;                   // a step that cannot be done ends the drive
    };

    void add(const QString &what, std::function<bool()> done, int limitMs = 30000, bool fatal = false)
    {
        steps_.push_back({what, std::move(done), limitMs, fatal});
    }

    void tick()
    {
        if (answerMessage())
            return;
        if (steps_.empty())
            return;
        Step &s = steps_.front();
        if (!started_) {
            started_ = true;
            deadline_ = QDeadlineTimer(s.limitMs);
        }
        if (s.done()) {
            steps_.pop_front();
            started_ = false;
            return;
        }
        if (deadline_.hasExpired()) {
            say(QStringLiteral("timeout ") + s.what);
            if (s.fatal) {
                steps_.clear();
                QCoreApplication::exit(3);
                return;
            }
            steps_.pop_front();
            started_ = false;
        }
    }

    // A message box in front of everything: read out and answered.
    bool answerMessage()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return false;
        if (answered_ == box)
            return true;   // its answer is on its way
        answered_ = box;
        say(QStringLiteral("message ") + box->text().simplified());
        QAbstractButton *b = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton())
                                                  : box->buttons().value(0);
        QPointer<QAbstractButton> button(b);
        later([button] {
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        });
        return true;
    }

    void addFirstWindow()
    {
        auto first = std::make_shared<QPointer<QWidget>>();
        add(QStringLiteral("first window"), [first] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w)) {
                    *first = w;
                    say(QStringLiteral("window %1 %2").arg(w->objectName(), w->windowTitle()));
                    QPointer<QWidget> p = w;
                    later([p] {
                        if (p)
                            p->close();
                    });
                    return true;
                }
            return false;
        }, 60000, true);
    }

    void addLogin(const QString &operatorName)
    {
        auto login = std::make_shared<QPointer<QDialog>>();
        add(QStringLiteral("login window"), [login] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->objectName() == QLatin1String("login")) {
                    *login = d;
                    say(QStringLiteral("window login ") + d->windowTitle());
                    return true;
                }
            return false;
        }, 60000, true);
        // the operator's name from the drop-down, with the mouse
        add(QStringLiteral("operator list"), [login] {
            QComboBox *c = *login ? (*login)->findChild<QComboBox *>(QStringLiteral("e_username")) : nullptr;
            if (!c || !c->isEnabled() || c->count() == 0)
                return false;
            QTest::mouseClick(c, Qt::LeftButton);
            return true;
        }, 30000, true);
        add(QStringLiteral("operator ") + operatorName, [login, operatorName] {
            QComboBox *c = *login ? (*login)->findChild<QComboBox *>(QStringLiteral("e_username")) : nullptr;
            if (!c)
                return false;
            QAbstractItemView *v = c->view();
            if (!v || !v->isVisible())
                return false;
            const int row = c->findText(operatorName);
            if (row < 0) {
                say(QStringLiteral("no operator ") + operatorName);
                return false;
            }
            const QModelIndex i = c->model()->index(row, c->modelColumn(), c->rootModelIndex());
            v->scrollTo(i);
            const QPoint at = v->visualRect(i).center();
            QTest::mouseMove(v->viewport(), at);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
            return true;
        }, 30000, true);
        add(QStringLiteral("click 登陆"), [login, operatorName] {
            if (!*login)
                return false;
            auto *c = (*login)->findChild<QComboBox *>(QStringLiteral("e_username"));
            if (!c || c->currentText() != operatorName || c->view()->isVisible())
                return false;
            if (auto *pw = (*login)->findChild<QLineEdit *>(QStringLiteral("e_password")))
                QTest::mouseClick(pw, Qt::LeftButton);
            QPointer<QPushButton> b = (*login)->findChild<QPushButton *>(QStringLiteral("b4"));
            later([b] {
                if (b)
                    QTest::mouseClick(b, Qt::LeftButton);
            });
            return true;
        }, 30000, true);
        add(QStringLiteral("main window"), [] {
            if (QMainWindow *m = mainWindow()) {
                say(QStringLiteral("window main ") + m->windowTitle());
                return true;
            }
            return false;
        }, 60000, true);
    }

    // Clicks through the menu bar to an item; the last click is taken after the
    // current event, since the item may open a modal window.
    void addMenuClicks(const QString &item, const std::shared_ptr<bool> &missing)
    {
        auto path = std::make_shared<QList<QPointer<QMenu>>>();
        auto next = std::make_shared<int>(0);
        add(QStringLiteral("menu to ") + item, [item, path, next, missing] {
            QMainWindow *m = mainWindow();
            if (!m)
                return false;
            auto *a = m->findChild<QAction *>(item);
            if (!a) {
                say(QStringLiteral("no menu item ") + item);
                *missing = true;
                return true;
            }
            if (!a->isEnabled()) {
                say(QStringLiteral("disabled menu item ") + item);
                *missing = true;
                return true;
            }
            if (path->isEmpty()) {
                for (QMenu *menu : menuPath(m->menuBar(), a))
                    path->append(menu);
                if (path->isEmpty()) {
                    say(QStringLiteral("menu item outside the menus ") + item);
                    *missing = true;
                    return true;
                }
            }
            // open the menus one below the other, each once the one above shows
            if (*next < path->size()) {
                QMenu *menu = path->at(*next);
                if (!menu)
                    return false;
                if (*next == 0) {
                    QMenuBar *bar = m->menuBar();
                    const QRect r = bar->actionGeometry(menu->menuAction());
                    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
                } else {
                    QMenu *above = path->at(*next - 1);
                    if (!above || !above->isVisible())
                        return false;
                    const QRect r = above->actionGeometry(menu->menuAction());
                    QTest::mouseMove(above, r.center());
                    QTest::mouseClick(above, Qt::LeftButton, {}, r.center());
                }
                ++*next;
                return false;
            }
            QMenu *own = path->last();
            if (!own || !own->isVisible())
                return false;
            const QRect r = own->actionGeometry(a);
            QPointer<QMenu> p = own;
            later([p, r] {
                if (p) {
                    QTest::mouseMove(p, r.center());
                    QTest::mouseClick(p, Qt::LeftButton, {}, r.center());
                }
            });
            return true;
        });
    }

    void addOpen(const QString &item, const QString &form)
    {
        auto missing = std::make_shared<bool>(false);
        addMenuClicks(item, missing);
        auto window = std::make_shared<QPointer<QWidget>>();
        add(QStringLiteral("form %1 %2").arg(item, form), [item, form, window, missing] {
            if (*missing)
                return true;
            QWidget *w = formWindow(form);
            if (!w)
                return false;
            *window = w;
            say(QStringLiteral("opened %1 %2").arg(item, form));
            QPointer<QWidget> p = w;
            later([p] {
                if (!p)
                    return;
                // a modal dialog is left with Esc, a window with its close button
                if (QApplication::activeModalWidget() == p.data())
                    QTest::keyClick(p, Qt::Key_Escape);
                else
                    p->close();
            });
            return true;
        });
        add(QStringLiteral("close %1 %2").arg(item, form), [item, form, window, missing] {
            if (*missing)
                return true;
            QWidget *w = *window;
            if (w && w->isVisible())
                return false;
            if (QMainWindow *m = mainWindow())
                m->activateWindow();
            say(QStringLiteral("closed %1 %2").arg(item, form));
            return true;
        });
    }

    void addQuit(const QString &item)
    {
        add(QStringLiteral("quit"), [] {
            say(QStringLiteral("quitting"));
            return true;
        });
        addMenuClicks(item, std::make_shared<bool>(false));
    }

    QTimer timer_;
    std::deque<Step> steps_;
    bool started_ = false;
    QDeadlineTimer deadline_;
    QPointer<QMessageBox> answered_;
};

void startDriver()
{
    const QString planFile = qEnvironmentVariable("KORVANE_DRIVE");
    if (planFile.isEmpty())
        return;
    QFile f(planFile);
    if (!f.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("no plan ") + planFile);
        return;
    }
    const QStringList plan = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // posted, not run: the first event loop the program enters (its first
    // window's) starts the drive
    QMetaObject::invokeMethod(qApp, [plan] { new Driver(plan); }, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
