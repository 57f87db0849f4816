#include "generators.h"

#include <map>

namespace zorna::assets {

namespace {

// The registered window generators, with how often each window registered.
struct Registered {
    DrawWindow draw = nullptr;
    int count = 0;
};
std::map<WindowId, Registered>& registered() {
    static std::map<WindowId, Registered> generators;
    return generators;
}

} // namespace

WindowGenerator::WindowGenerator(WindowId window, DrawWindow draw) {
    Registered& entry = registered()[window];
    entry.draw = draw;
    ++entry.count;
}

std::vector<NamedGenerator> allGenerators() {
    std::vector<NamedGenerator> all;
    for (const Generator& g : kSharedGenerators)
        all.push_back({QString::fromLatin1(g.name), std::nullopt, nullptr, g.run});
    for (const rules::TaskWindowRow& row : rules::kTaskWindows) {
        const auto found = registered().find(row.window);
        if (row.generator && found != registered().end())
            all.push_back({QString::fromLatin1(row.generator), row.window, found->second.draw, nullptr});
    }
    return all;
}

QStringList generatorFaults() {
    QStringList faults;
    for (const rules::TaskWindowRow& row : rules::kTaskWindows) {
        const auto found = registered().find(row.window);
        const QString name = rules::windowName(row.window);
        if (row.generator && found == registered().end())
            faults << QStringLiteral("%1: no generator registered for its pictures").arg(name);
        if (!row.generator && found != registered().end())
            faults << QStringLiteral("%1: a generator is registered, but the window has no picture folder")
                          .arg(name);
    }
    for (const auto& [window, entry] : registered()) {
        if (!rules::taskWindowOfNumber(rules::windowNumber(window)))
            faults << QStringLiteral("window number %1: not in the table of task windows")
                          .arg(rules::windowNumber(window));
        if (entry.count > 1)
            faults << QStringLiteral("%1: %2 generators registered")
                          .arg(rules::windowName(window))
                          .arg(entry.count);
    }
    return faults;
}

} // namespace zorna::assets
