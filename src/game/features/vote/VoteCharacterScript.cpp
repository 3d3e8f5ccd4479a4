/*
 * Gives the vote screen's character a new random look on request, hides it, and plays the vote
 * effect. Other code reaches it through three static slots, connected while the component is
 * enabled. A new look picks the stage picture, one mode for the clothes and an item per category,
 * writes them to the parts through SetData, and shows the character last. The part lists and data
 * containers have to be filled in beforehand; null or empty ones are skipped.
 */
#include "game/features/vote/VoteCharacterScript.h"

#include "engine/core/Engine.h"
#include "game/features/vote/VoteBodyPartScript.h"

namespace game {

void VoteCharacterScript::OnEnable() {
    m_dataSet = CharacterDataSet.Connect([this] { CharacterDataSetFunction(); });
    m_disable = CharacterDisable.Connect([this] { CharacterDisactiveFunction(); });
    m_particle = VoteParticlePlay.Connect([this](const std::string& sprite) { VoteParticlePlayFunction(sprite); });
}

void VoteCharacterScript::OnDisable() {
    m_dataSet.Release();
    m_disable.Release();
    m_particle.Release();
}

// Hides just the character node, not this component's own, so the slots stay connected.
void VoteCharacterScript::Start() {
    if (OtherCharacter) OtherCharacter->SetActive(false);
    if (CharacterAppearParticle) CharacterAppearParticle->SetActive(false);
}

// Range leaves out its upper bound: 5 items give an index from 1 to 4. An empty category would
// yield 0, which is no valid index, so callers skip empty ones first.
int VoteCharacterScript::RandomItem(const CategoryDataScriptable& category) {
    const int count = int(category.CategoryItem.size());
    // Never the first item (the plain one); a category of one item has nothing else.
    return count > 1 ? GetEngine().GetRandom().Range(1, count) : 0;
}

void VoteCharacterScript::CharacterDataSetFunction() {
    engine::Random& random = GetEngine().GetRandom();
    if (Background && !BackgroundSprites.empty())
        Background->sprite = BackgroundSprites[size_t(random.Range(0, int(BackgroundSprites.size())))];
    if (CharacterAppearParticle) {
        // Off and on again, so that the effect restarts even if the node was still active from the
        // last look.
        CharacterAppearParticle->SetActive(false);
        CharacterAppearParticle->SetActive(true);
    }
    // The new mode may have no category for a part the last one used; without this, that old item
    // would stay on.
    for (VoteBodyPartScript* part : MainBody)
        if (part) part->GetNode()->SetActive(false);
    if (!CategoryDataContainer.empty()) {
        const CategoryDataContainerScriptable* mode =
            CategoryDataContainer[size_t(random.Range(0, int(CategoryDataContainer.size())))];
        // Gives the loop an empty list when the chosen mode is null, so that no clothes are put
        // on.
        static const std::vector<CategoryDataScriptable> none;
        for (const CategoryDataScriptable& category : mode ? mode->CategoryData : none) {
            const int index = category.BodyPartIndex;
            // The negative test comes first because the cast to size_t would turn -1 into a huge
            // number. Two categories with the same index are both applied, and the later one wins.
            if (index < 0 || size_t(index) >= MainBody.size() || !MainBody[size_t(index)] || category.CategoryItem.empty())
                continue;
            // Has to come before SetData, which switches the part off again if the item has no
            // picture; the other way round, that empty part would be shown.
            MainBody[size_t(index)]->GetNode()->SetActive(true);
            const CategoryItemDataScriptable& item = category.CategoryItem[size_t(RandomItem(category))];
            MainBody[size_t(index)]->SetData(item.BodySprite, item.SpriteScale, item.SpritePosition, item.SpriteRotation);
        }
    }
    // Makeup is matched by position: category f goes to face part f, and the loop ends with the
    // shorter list. A face part that is skipped keeps its previous look.
    if (MakeupDataContainer)
        for (size_t f = 0; f < Face.size() && f < MakeupDataContainer->CategoryData.size(); ++f) {
            const CategoryDataScriptable& category = MakeupDataContainer->CategoryData[f];
            if (!Face[f] || category.CategoryItem.empty()) continue;
            const CategoryItemDataScriptable& item = category.CategoryItem[size_t(RandomItem(category))];
            Face[f]->SetData(item.BodySprite, item.SpriteScale, item.SpritePosition, item.SpriteRotation);
        }
    // Shown after all parts are set, so a hidden character does not appear with its old look.
    if (OtherCharacter) OtherCharacter->SetActive(true);
}

void VoteCharacterScript::CharacterDisactiveFunction() {
    if (OtherCharacter) OtherCharacter->SetActive(false);
}

void VoteCharacterScript::VoteParticlePlayFunction(const std::string& votesprite) {
    if (!VoteParticle) return;
    // An empty name keeps the picture of the previous burst.
    if (!votesprite.empty()) VoteParticle->sprite = votesprite;
    VoteParticle->Play();
}

} // namespace game
