// The net bulges away from the ball when it is in: "_NetsFactor" rises toward 1 after a goal.
uniform vec4 _BallPosition;
uniform float _NetsFactor; // default 0
uniform float _BulgeDepth; // default 0.45
uniform float _BulgeRadius; // default 1.2

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;

void main() {
    vec3 position, normal;
    WorldVertex(position, normal);
    vec3 away = position - _BallPosition.xyz;
    float dist = length(away);
    float push = _NetsFactor * _BulgeDepth * exp(-(dist * dist) / (_BulgeRadius * _BulgeRadius));
    position += (dist > 1e-4 ? away / dist : normal) * push;
    v_WorldPos = position;
    v_Normal = normal;
    v_Uv = a_Uv0;
    gl_Position = u_ViewProj * vec4(position, 1.0);
}
