#include "services/gui/DoneTyping.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

bool InOtherProgram() { return QApplication::activeWindow() == nullptr; }

namespace {
// Holds back the box's commit while the user is in another program, and runs it when the
// user leaves the box in the program: the box then says nothing of its own, as it reports
// an edit once.
class DoneTypingWatch : public QObject {
public:
    DoneTypingWatch(QLineEdit* box, std::function<void()> done)
        : QObject(box), box_(box), done_(std::move(done)) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this, [this] {
            if (!heldBack_) done_();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason && InOtherProgram()) {
                heldBack_ = heldBack_ || box_->isModified();
            } else if (reason != Qt::PopupFocusReason) {
                Release();
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) Release();
        }
        return false;
    }

private:
    void Release() {
        if (!heldBack_) return;
        heldBack_ = false;
        done_();
    }

    QLineEdit* box_;
    std::function<void()> done_;
    bool heldBack_ = false;
};
}  // namespace

void WhenDoneTyping(QLineEdit* box, std::function<void()> done) {
    new DoneTypingWatch(box, std::move(done));
}
