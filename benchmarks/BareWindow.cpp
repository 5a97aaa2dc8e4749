// The yardstick of the start-up benchmark: a bare Qt window of the phone's size that shows one Chinese
// label, and prints the monotonic time in milliseconds at which the label was first painted.

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <iomanip>
#include <iostream>

namespace {

class TimedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (std::exchange(painted_, true))
            return;
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        // In full: the default six digits would round the time to a tenth of a second.
        std::cout << std::fixed << std::setprecision(3) << double(now.count()) / 1000 << " painted"
                  << std::endl;
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    TimedLabel label("洛凡直播");
    label.setAlignment(Qt::AlignCenter);
    label.resize(375, 667);
    label.show();
    return QApplication::exec();
}
