#include "data/legacy/StaticDB.h"

#include "core/ChaSingleton.h"
#include "data/TableLookup.h"

StaticDB* StaticDB::singleton()
{
    return ChaSingleton<StaticDB>::singleton();
}

const T_CashShopInfo* StaticDB::GetCashShopInfo(int productId) const
{
    return findRecord(m_products, productId);
}

const char* GetTextInfo(unsigned id)
{
    return StaticDB::singleton()->GetTextInfo(id);
}
