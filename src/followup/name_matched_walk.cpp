#include "followup/name_matched_walk.h"

namespace zk::followup {

void copyPairs(std::span<forms::Label* const> from, std::span<forms::Label* const> to, int firstPair)
{
    for (std::size_t k = static_cast<std::size_t>(firstPair) - 1; k < from.size() && k < to.size(); ++k)
        to[k]->setCaption(from[k]->caption());
}

namespace {

void handle(const NameWalk& walk)
{
    const std::string name = walk.source.recordset().text(walk.sourceName);
    walk.target.findFirst(data::Criteria(walk.targetName, "=", name));
    const bool holds = !walk.target.recordset().noMatch();
    try {
        if (holds && walk.found)
            walk.found();
        else if (!holds && walk.missing)
            walk.missing();
    } catch (const std::exception& e) {
        if (!walk.passOver || !walk.passOver(e))
            throw;
    }
}

} // namespace

WalkResult walkByName(const NameWalk& walk)
{
    WalkResult result;
    if (walk.source.recordset().recordCount() == 0) {
        result.complete = true;
        return result;
    }
    walk.source.moveFirst();
    handle(walk);
    ++result.handled;
    for (int step = 0; step <= walk.bound; ++step) {
        walk.source.moveNext();
        if (walk.source.recordset().eof()) {
            result.complete = true;
            return result;
        }
        handle(walk);
        ++result.handled;
    }
    return result;
}

} // namespace zk::followup
