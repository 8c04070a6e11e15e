#pragma once
// Substance portion: one chemical in one state in one vessel. (Placeholder until the portion lands.)

#include <string>

class cDomain;

class cMatter {
public:
    cMatter(cDomain& domain, const std::string& name, double mass, double temp)
        : cName(name), cMass(mass), cTemp(temp), mDomain(&domain)
    {
    }
    std::string cName;  ///< chemical identifier
    std::string cSign;  ///< serial as text
    std::string cKey;   ///< registry key "<identifier>_<serial>"
    double cMass = 0;   ///< g
    double cTemp = 0;   ///< °C
    bool cLife = true;

private:
    cDomain* mDomain;
};
