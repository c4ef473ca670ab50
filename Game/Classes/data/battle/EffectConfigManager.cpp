/*
 * Loads effect.xml into a map by id, skipping rows without an ID, and serves lookups from it. The
 * root's RootPath is the folder handed to readPath for each file.
 */
#include "data/battle/EffectConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

EffectConfigManager* EffectConfigManager::singleton()
{
    return loadedOnce(&EffectConfigManager::initialize);
}

void EffectConfigManager::initialize()
{
    const TableFile file("resource/xml/effect.xml");
    const std::string rootPath = file.root().text("RootPath");
    for (const TableRow& row : file.root().children())
    {
        if (!row.has("ID"))
            continue;

        // A repeated ID reuses the entry, and its tag, gravity and type are replaced even where
        // the later row leaves them out.
        EffectConfig& effect = m_effects[row.integer("ID")];
        effect.id = row.integer("ID");
        row.readPath("File", rootPath, effect.file);
        effect.tag = row.text("Tag");
        effect.gravity = row.real("Gravity");
        // The word has to be tested first, because as a number it would read as 0.
        effect.type = row.text("Type") == "line" ? EffectConfig::TypeLine : row.integer("Type");
    }
}

const EffectConfig* EffectConfigManager::getEffectConfig(int id) const
{
    return findRecord(m_effects, id);
}
