/*
 * Gives a touched object an impulse away from the point of contact, if it has both the tag and a
 * RigidBody. Normalizing leaves only the direction, so the strength is ImpulseOnHit however large
 * the object is.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Knocks away whatever it touches that is tagged "Enemy".
class WeaponScript : public Component {
public:
    float ImpulseOnHit = 0;

    void OnContactBegin(const Contact& contact) override {
        const SceneObject& other = contact.other->GetObject();
        if (auto* body = other.Get<RigidBody>(); body && other.tag == "Enemy")
            body->AddForce((other.transform.Position() - contact.point).Normalized() * ImpulseOnHit,
                           Push::Impulse);
    }
};

}  // namespace vantoro
