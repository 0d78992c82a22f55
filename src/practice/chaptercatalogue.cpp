#include "chaptercatalogue.h"

namespace ChapterCatalogue {

namespace {

QList<Chapter> build(std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> rows)
{
    QList<Chapter> result;
    for (const auto &[name, sections] : rows) {
        Chapter chapter{QString::fromUtf8(name), {}};
        for (const char *section : sections)
            chapter.sections << QString::fromUtf8(section);
        result << chapter;
    }
    return result;
}

} // namespace

const QList<Chapter> &chapters(Subject subject)
{
    static const QList<Chapter> accounting = build({
        {"资产", {"货币资金", "应收及预付款项", "交易性金融资产", "存货", "持有至到期投资", "长期股权投资",
                "可供出售金融资产", "固定资产和投资性房地产", "无形资产和其他资产"}},
        {"负债", {"短期借款", "应付及预收款项", "应付职工薪酬", "应交税费", "应付股利及其他应付款", "长期借款",
                "应付债券及长期应付款"}},
        {"所有者权益", {"实收资本", "资本公积", "留存收益"}},
        {"收入", {"销售商品收入", "提供劳务收入", "让渡资产使用权收入"}},
        {"费用", {"营业成本", "营业税金及附加", "期间费用"}},
        {"利润", {"营业外收支", "所得税费用", "本年利润"}},
        {"财务报告", {"财务报告概述", "资产负债表", "利润表", "现金流量表", "所有者权益变动表", "附注", "综合举例"}},
        {"产品成本核算", {"成本核算的要求和一般程序", "成本核算对象和成本项目", "要素费用的归集和分配",
                      "生产费用在完工产品和在产品之间的归集和分配"}},
        {"产品成本计算与分析", {"产品成本计算方法概述", "产品成本计算的品种法", "产品成本计算的分批法",
                         "产品成本计算的分步法", "产品成本计算方法的综合运用", "产品成本分析"}},
        {"事业单位会计基础", {"事业单位会计概述", "资产和负债", "净资产", "收入与支出", "财务报告"}},
    });
    static const QList<Chapter> law = build({
        {"总论", {"法律基础", "经济纠纷的解决途径", "法律责任"}},
        {"劳动合同与社会保险法律制度", {"劳动合同法律制度", "社会保险法律制度"}},
        {"支付结算法律制度", {"支付结算概述", "银行结算账户管理", "银行卡", "预付卡", "结算方式", "票据的一般规定",
                        "汇票、银行本票和支票", "结算纪律与法律责任"}},
        {"增值税、消费税、营业税法律制度", {"增值税法律制度", "消费税法律制度", "营业税法律制度"}},
        {"企业所得税、个人所得税法律制度", {"企业所得税法律制度", "个人所得税法律制度"}},
        {"其他税收法律制度", {"关税法律制度", "房产税法律制度", "契税法律制度", "土地增值税法律制度",
                        "城镇土地使用税法律制度", "车船税法律制度", "印花税法律制度", "资源税法律制度",
                        "城市维护建设税与教育费附加法律制度", "其他相关税收法律制度"}},
        {"税收征收管理法律制度", {"税收征收管理法概述", "税务管理", "税款征收与税务检查", "税务行政复议",
                          "税收法律责任"}},
    });
    return subject == Subject::AccountingPractice ? accounting : law;
}

bool contains(const PracticeSelection &s)
{
    const QList<Chapter> &list = chapters(s.subject);
    return s.chapter >= 1 && s.chapter <= list.size() && s.position >= 0
           && s.position < list.at(s.chapter - 1).sections.size();
}

QString chapterName(const PracticeSelection &s)
{
    return contains(s) ? chapters(s.subject).at(s.chapter - 1).name : QString();
}

QString sectionName(const PracticeSelection &s)
{
    return contains(s) ? chapters(s.subject).at(s.chapter - 1).sections.at(s.position) : QString();
}

QString caption(const PracticeSelection &s)
{
    const QString title = QStringLiteral("考点练习");
    if (!contains(s))
        return title;
    return title + QStringLiteral("：") + chapterName(s) + QLatin1Char('-') + sectionName(s);
}

} // namespace ChapterCatalogue
