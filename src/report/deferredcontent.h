#pragma once

#include <QVector>

#include <functional>

class QWidget;

// The content of a page made on first use, and the calls to it held until
// then, or, for a page that holds while hidden, whenever the page is hidden.
// Each kind of call keeps only its latest arguments: a later call of a kind
// replaces the earlier one and moves to the end, and the held calls run in
// that order once the content is wanted.
class DeferredContent
{
public:
    using Call = std::function<void()>;
    enum Holding { UntilBuilt, WhileHidden };

    // The page must outlive this object; build makes the content.
    DeferredContent(QWidget *page, Holding holding, Call build);
    DeferredContent(const DeferredContent &) = delete;
    DeferredContent &operator=(const DeferredContent &) = delete;

    // Builds the content unless it exists, then runs the held calls. A call
    // made while they run is held for the next time.
    void prepare();
    // Runs the call now when the content exists (and the page is shown, for
    // a page that holds while hidden), else holds it.
    void call(int kind, Call call);
    bool isBuilt() const { return m_built; }

private:
    struct Held
    {
        int kind;
        Call call;
    };

    QWidget *m_page;
    Holding m_holding;
    Call m_build;
    QVector<Held> m_held;
    bool m_built = false;
};
