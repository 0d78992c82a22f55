#include "unitcatalogue.h"

namespace UnitCatalogue {

const QStringList &units(Subject subject)
{
    static const QStringList accounting = {
        QStringLiteral("资产"),     QStringLiteral("负债"),         QStringLiteral("所有者权益"),
        QStringLiteral("收入"),     QStringLiteral("费用"),         QStringLiteral("利润"),
        QStringLiteral("财务报告"), QStringLiteral("产品成本核算"), QStringLiteral("产品成本计算与分析"),
        QStringLiteral("事业单位会计基础"),
    };
    static const QStringList law = {
        QStringLiteral("总论"),
        QStringLiteral("劳动合同与社会保险法律制度"),
        QStringLiteral("支付结算法律制度"),
        QStringLiteral("增值税、消费税、营业税法律制度"),
        QStringLiteral("企业所得税、个人所得税法律制度"),
        QStringLiteral("其他税收法律制度"),
        QStringLiteral("税收征收管理法律制度"),
    };
    return subject == Subject::AccountingPractice ? accounting : law;
}

} // namespace UnitCatalogue
