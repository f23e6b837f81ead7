#pragma once
// A row of sliders that share one budget: the colony screen's workers and the
// production screen's allocations. A rise past the budget is taken back from
// one donor; each slider's figure label follows its value.
#include <QLabel>
#include <array>
#include <span>

#include "colony/rules/ColonyRules.h"
#include "core/Int16.h"
#include "platform/widgets/Controls.h"

namespace sv {

template <std::size_t N>
class SliderRow {
public:
    std::array<TrackBar*, N> sliders{};
    std::array<QLabel*, N> figures{};

    // Names row i for screen readers by its caption: the slider "Farms", the
    // count beside the caption (if any) "Farms built: 4", from countName
    // ("%1 built"); the figure after the slider says the slider's own value
    // and is passed over.
    void name(QLabel* caption, QLabel* count, const QString& countName, std::size_t i) {
        captionFor(caption, sliders[i]);
        if (count) captionFor(caption, count, countName.arg(captionWords(caption->text())));
        silentForReaders(figures[i]);
    }

    // What the sliders' values bring about ("Food Surplus: -4, Unemployed:
    // 15, Employed: 85"): every slider describes it to a reader, and after a
    // move by the player (`moved`) the notice says it once the move settles.
    void showOutcome(const QString& outcome, bool moved) {
        for (TrackBar* s : sliders) s->setAccessibleDescription(outcome);
        if (moved && notice) notice->sayWhenSettled(outcome);
    }
    ReaderNotice* notice = nullptr;

    // "Farms: 50, Labs: 10": the sliders whose values differ from `before`,
    // by the names a reader knows them by.
    QString changedSince(const std::array<int, N>& before) const {
        QStringList changed;
        for (std::size_t i = 0; i < N; ++i)
            if (sliders[i]->value() != before[i])
                changed << sliders[i]->accessibleName() + QStringLiteral(": ") + QString::number(sliders[i]->value());
        return changed.join(QStringLiteral(", "));
    }

    // A slider bounded by a figure of 0 or less is hidden and keeps its range;
    // otherwise it shows and runs up to the figure.
    void bound(std::size_t i, int figure) {
        if (figure <= 0) {
            sliders[i]->hide();
        } else {
            sliders[i]->show();
            sliders[i]->setMaximumByCode(figure);
        }
    }

    // Stored figures onto the sliders; one outside a range shows at its nearer end.
    void setValues(std::span<const int16> stored) {
        for (std::size_t i = 0; i < stored.size(); ++i) sliders[i]->setValueByCode(stored[i]);
    }

    std::array<int, N> values() const {
        std::array<int, N> v{};
        for (std::size_t i = 0; i < N; ++i) v[i] = sliders[i]->value();
        return v;
    }

    int16 value(std::size_t i) const { return saturate16(sliders[i]->value()); }

    // The values as they stand become the ones a move is measured against.
    std::array<int, N> take() {
        std::array<int, N> v = values();
        last_ = v;
        for (std::size_t i = 0; i < N; ++i) figures[i]->setText(QString::number(v[i]));
        return v;
    }

    // The player moved slider k: a rise past the budget comes back from one donor.
    std::array<int, N> moved(int k, int budget) {
        std::array<int, N> v = values();
        const int donor = colony::rebalance(v, last_, k, budget);
        if (donor >= 0) sliders[donor]->setValueByCode(v[donor]);
        return take();
    }

private:
    std::array<int, N> last_{};
};

}  // namespace sv
