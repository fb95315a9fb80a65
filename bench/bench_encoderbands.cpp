// Band count changes on the encoder input page: the band table chains its
// rows on every end it sets, and every change it announces is written into
// the shown pattern and reaches the Function page, which works out the areas
// the patterns use.
#include "encoderinputsetting.h"
#include "encoderinputsettingwidget.h"
#include "guibenchmarkmain.h"

#include <QComboBox>
#include <QSet>
#include <QSpinBox>

#include <algorithm>

namespace {

// What the Function page does on each change: the areas the patterns use,
// compared with the list it holds.
class AreaListener
{
public:
    explicit AreaListener(EncoderInputSettingWidget *page) : m_page(page) {}

    void update()
    {
        QSet<int> used;
        for (int area : m_page->staticAreas())
            used.insert(area);
        for (const QList<int> &areas : m_page->encoderAreas())
            for (int area : areas)
                used.insert(area);
        used.remove(EncoderInputSetting::DEFAULT_STATIC_AREA);
        QList<int> sorted = used.values();
        std::sort(sorted.begin(), sorted.end());
        if (sorted != m_areas)
            m_areas = sorted;
        ++m_updates;
    }

    int updates() const { return m_updates; }

private:
    EncoderInputSettingWidget *m_page;
    QList<int> m_areas;
    int m_updates = 0;
};

void BM_BandCountUpAndDown(benchmark::State &state)
{
    EncoderInputSettingWidget page;
    AreaListener listener(&page);
    for (auto signal : {&EncoderInputSettingWidget::encoderSpeedChanged,
                        &EncoderInputSettingWidget::staticAreaChanged,
                        &EncoderInputSettingWidget::useTypeChanged})
        QObject::connect(&page, signal, &page, [&listener] { listener.update(); });
    page.setActiveAreaCount(EncoderInputSetting::MAX_AREA_COUNT);
    page.findChild<QComboBox *>(QStringLiteral("useType"))->setCurrentIndex(EncoderInput);
    auto *count = page.findChild<QSpinBox *>(QStringLiteral("speedDivisorSpinBox"));
    const int most = count->maximum();

    const int before = listener.updates();
    for (auto _ : state) {
        count->setValue(most);
        count->setValue(1);
    }
    state.counters["bands"] = most;
    state.counters["updates/change"] = benchmark::Counter(double(listener.updates() - before)
                                                          / (2.0 * double(state.iterations())));
    state.SetItemsProcessed(2 * state.iterations());
}

BENCHMARK(BM_BandCountUpAndDown)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
