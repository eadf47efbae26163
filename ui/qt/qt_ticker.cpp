// The ticker and the wait cursor of QtBackend.
#include <QApplication>
#include <QTimer>

#include "ui/qt/qt_backend.hpp"

namespace pixtallo::ui::qt {

void QtBackend::start_ticker(int period_ms, Tick tick) {
    if (!ticker_) {
        ticker_ = std::make_unique<QTimer>();
        ticker_->setTimerType(Qt::PreciseTimer);
        QObject::connect(ticker_.get(), &QTimer::timeout, this, [this] {
            const Tick ticking = tick_;  // the tick may stop or restart the ticker
            ticking(std::chrono::milliseconds(ticker_clock_.elapsed()));
        });
    }
    tick_ = std::move(tick);
    ticker_clock_.start();
    ticker_->start(period_ms);
}

void QtBackend::stop_ticker() {
    if (ticker_) {
        ticker_->stop();
    }
}

// The override cursor is a stack: pushed once, popped once.
void QtBackend::set_busy_cursor(bool busy) {
    if (busy == busy_cursor_) {
        return;
    }
    busy_cursor_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace pixtallo::ui::qt
