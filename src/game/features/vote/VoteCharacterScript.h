#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/wardrobe/CategoryData.h"

#include <string>
#include <vector>

namespace game {

class VoteBodyPartScript;

// The vote screen's character: a random look from the catalogue each time the slot
// CharacterDataSet is called (one mode's clothes, one item of every category other than
// its first, and makeup the same way), on a random stage background. Lives in the main
// menu, hidden until the vote screen shows it.
class VoteCharacterScript : public engine::Component {
public:
    // --- signal slots (static), answered while enabled ---
    using characterdataset = engine::Signal<void()>;
    using characterdisable = engine::Signal<void()>;
    using voteparticleplay = engine::Signal<void(const std::string& votesprite)>;
    static inline engine::StaticSlot<characterdataset> CharacterDataSet;
    static inline engine::StaticSlot<characterdisable> CharacterDisable;
    static inline engine::StaticSlot<voteparticleplay> VoteParticlePlay;

    // --- scene values ---
    const CategoryDataContainerScriptable* MakeupDataContainer = nullptr;
    std::vector<const CategoryDataContainerScriptable*> CategoryDataContainer;
    engine::Image* Body = nullptr;
    // Indexed by the catalogue's BodyPartIndex and by makeup category.
    std::vector<VoteBodyPartScript*> MainBody;
    std::vector<VoteBodyPartScript*> Face;
    engine::Node* OtherCharacter = nullptr;
    engine::ParticleSystem* VoteParticle = nullptr;
    engine::Node* CharacterAppearParticle = nullptr;
    // The stage behind the character and the pictures it picks from.
    engine::Image* Background = nullptr;
    std::vector<std::string> BackgroundSprites;

    void CharacterDataSetFunction();
    void CharacterDisactiveFunction();
    void VoteParticlePlayFunction(const std::string& votesprite);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int RandomItem(const CategoryDataScriptable& category);
    engine::Connection m_dataSet, m_disable, m_particle;
};

} // namespace game
